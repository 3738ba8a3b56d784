// Long lines in the memo: a wrapped line with a long run and no break opportunity wraps as before
// within the width, text with spaces still breaks at the spaces, and an unwrapped line too wide
// for Qt's text coordinates is shown in pieces that are drawn, hit-tested and scrolled to.
#include "WindowFixture.h"

#include "platform/widgets/FindDialog.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToggleButtons.h"

#include <QGlyphRun>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>
#include <random>

namespace {

QByteArray letters(int count, unsigned seed = 7)
{
    std::mt19937 rng(seed);
    QByteArray s(count, Qt::Uninitialized);
    for (char& c : s)
        c = char('a' + rng() % 26);
    return s;
}

QByteArray words(int count, unsigned seed = 9)
{
    std::mt19937 rng(seed);
    QByteArray s;
    while (s.size() < count) {
        s += letters(2 + int(rng() % 9), rng());
        s += ' ';
    }
    s.truncate(count);
    return s;
}

enum class Kind { WrappedMemo, MemoWrappedAfterText, NoteEditor, UnwrappedMemo };

std::unique_ptr<Memo> shownEditor(Kind kind, const QByteArray& text, int pixels = 0)
{
    std::unique_ptr<Memo> e;
    if (kind == Kind::NoteEditor)
        e = std::make_unique<NoteEditor>();
    else
        e = std::make_unique<Memo>();
    e->resize(360, 240);
    e->setScrollBars(kind == Kind::WrappedMemo ? ScrollStyle::Vertical
            : kind == Kind::NoteEditor         ? ScrollStyle::Vertical
                                               : ScrollStyle::Both);
    if (pixels > 0) {
        QFont font = e->font();
        font.setPixelSize(pixels);
        e->setFont(font);
    }
    e->show();
    if (!QTest::qWaitForWindowExposed(e.get())) qWarning("editor not shown");
    e->setText(text);
    if (kind == Kind::MemoWrappedAfterText) e->setScrollBars(ScrollStyle::Vertical);
    return e;
}

// The width the editor's lines are laid out at.
qreal lineWidth(const Memo* e)
{
    return e->viewport()->width() - 2 * e->document()->documentMargin();
}

// The screen lines of the first line, laid out as the editor shows it.
QList<QTextLine> screenLines(const Memo* e)
{
    const QTextBlock block = e->document()->firstBlock();
    e->document()->documentLayout()->blockBoundingRect(block);
    QList<QTextLine> lines;
    for (int i = 0; i < block.layout()->lineCount(); ++i)
        lines << block.layout()->lineAt(i);
    return lines;
}

QList<int> starts(const QList<QTextLine>& lines)
{
    QList<int> s;
    for (const QTextLine& l : lines)
        s << l.textStart();
    return s;
}

// Where Qt's own word wrapping starts each screen line of the text at the width.
QList<int> wordWrapStarts(const QString& text, const QFont& font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<int> s;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(width);
        s << l.textStart();
    }
    layout.endLayout();
    return s;
}

// Qt's own layout of a line of text as the editor lays a line out: its font, the wrap mode, the
// width and the margin, each line below the one before.
struct QtLines {
    QtLines(const QString& text, const Memo* e, QTextOption::WrapMode mode)
        : layout(text, e->document()->defaultFont())
    {
        QTextOption option = e->document()->defaultTextOption();
        option.setWrapMode(mode);
        layout.setTextOption(option);
        const qreal margin = e->document()->documentMargin();
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLeadingIncluded(true);
            l.setLineWidth(lineWidth(e));
            l.setPosition(QPointF(margin, y));
            y += l.height();
            lines << l;
        }
        layout.endLayout();
    }
    QTextLayout layout;
    QList<QTextLine> lines;
};

// The glyphs of a run of text as a layout draws them: which glyph where.
QList<QPair<quint32, QPointF>> glyphsOf(const QTextLayout& layout, const QTextLine& line)
{
    QList<QPair<quint32, QPointF>> out;
    for (const QGlyphRun& run : layout.glyphRuns(line.textStart(), line.textLength())) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            out << qMakePair(indexes[i], at[i]);
    }
    return out;
}

// Each line fits the width, and the lines follow one another over the whole text.
void verifyPieces(const QList<QTextLine>& lines, qreal width, int textLength)
{
    QVERIFY(lines.size() > 1);
    int next = 0;
    for (const QTextLine& l : lines) {
        QCOMPARE(l.textStart(), next);
        QVERIFY(l.textLength() > 0);
        QVERIFY2(l.naturalTextWidth() <= width + 0.5,
            qPrintable(QStringLiteral("line at %1 is %2 wide, the width %3")
                           .arg(l.textStart())
                           .arg(l.naturalTextWidth())
                           .arg(width)));
        next += l.textLength();
    }
    QCOMPARE(next, textLength);
}

// Rows of the image nearly all dark, and whether any pixel differs from the background.
struct Ink {
    int darkRows = 0;
    bool any = false;
};
Ink inkOf(const QImage& image, QRgb background)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    Ink ink;
    for (int y = 0; y < img.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            dark += qRed(px) < 40 && qGreen(px) < 40 && qBlue(px) < 40;
            ink.any = ink.any || (px & 0xFFFFFF) != (background & 0xFFFFFF);
        }
        ink.darkRows += dark > img.width() * 9 / 10;
    }
    return ink;
}

// A font this large makes a line of a few hundred thousand characters wider than Qt's text
// coordinates hold (about 33.5 million pixels).
constexpr int kHugePixels = 200;

// A memo with both scroll bars, in letters so big that a long line runs past the coordinates Qt
// holds; wide enough that the pieces, one below the other, stay within them. Shown on screen.
bool showInHugeLetters(Memo& e)
{
    e.resize(1000, 300);
    e.setScrollBars(ScrollStyle::Both);
    QFont font = e.font();
    font.setPixelSize(kHugePixels);
    e.setFont(font);
    e.show();
    return QTest::qWaitForWindowExposed(&e);
}
constexpr int kTooWideCount = 200000; // of 'm', about 195 pixels each

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestMemoWrap : public QObject {
    Q_OBJECT
private slots:
    void unbrokenRunWrapsAsBefore_data();
    void unbrokenRunWrapsAsBefore();
    void wordsBreakAtSpaces_data();
    void wordsBreakAtSpaces();
    void runAmongWordsFitsTheWidth();
    void typingOnALongRun_data();
    void typingOnALongRun();
    void tooWideLineShownInPieces();
    void findScrollsToTheEndOfATooWideLine();
    void longLineLaidOutAsQtLaysItOut_data();
    void longLineLaidOutAsQtLaysItOut();
    void lineMadeTooWideScrollsNoLongerSideways();
};

void TestMemoWrap::unbrokenRunWrapsAsBefore_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("wrapped memo") << Kind::WrappedMemo;
    QTest::newRow("memo wrapped after the text is in") << Kind::MemoWrappedAfterText;
    QTest::newRow("note editor") << Kind::NoteEditor;
}

void TestMemoWrap::unbrokenRunWrapsAsBefore()
{
    QFETCH(Kind, kind);
    // Long enough for a layout of its own, short enough for Qt's word wrapping to compare with;
    // a lone CR and LF (shown as arrows) are part of the run.
    const QByteArray text = letters(1000) + '\r' + letters(1000, 8) + '\n' + letters(1000, 9);
    const auto e = shownEditor(kind, text);
    const QList<QTextLine> lines = screenLines(e.get());
    verifyPieces(lines, lineWidth(e.get()), text.size());
    if (QTest::currentTestFailed()) return;
    QCOMPARE(starts(lines),
        wordWrapStarts(Memo::toDocument(text), e->document()->defaultFont(), lineWidth(e.get())));
    QCOMPARE(e->text(), text);
}

void TestMemoWrap::wordsBreakAtSpaces_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("size");
    QTest::newRow("memo, a short line") << Kind::WrappedMemo << 400;
    QTest::newRow("memo, a line long enough to be looked at") << Kind::WrappedMemo << 6000;
    QTest::newRow("memo wrapped after the text") << Kind::MemoWrappedAfterText << 6000;
    QTest::newRow("note editor, a very long line") << Kind::NoteEditor << 80000;
}

void TestMemoWrap::wordsBreakAtSpaces()
{
    QFETCH(Kind, kind);
    QFETCH(int, size);
    const QByteArray text = words(size);
    const auto e = shownEditor(kind, text);
    const QList<QTextLine> lines = screenLines(e.get());
    verifyPieces(lines, lineWidth(e.get()), text.size());
    if (QTest::currentTestFailed()) return;
    const QList<int> at = starts(lines);
    for (int i = 1; i < at.size(); ++i)
        QVERIFY2(text.at(at[i] - 1) == ' ', qPrintable(QString::number(at[i])));
    QCOMPARE(at,
        wordWrapStarts(Memo::toDocument(text), e->document()->defaultFont(), lineWidth(e.get())));
}

void TestMemoWrap::runAmongWordsFitsTheWidth()
{
    const QByteArray text = words(2000, 3) + letters(5000) + ' ' + words(2000, 4);
    for (const Kind kind : { Kind::WrappedMemo, Kind::NoteEditor }) {
        const auto e = shownEditor(kind, text);
        verifyPieces(screenLines(e.get()), lineWidth(e.get()), text.size());
        if (QTest::currentTestFailed()) return;
        QCOMPARE(e->text(), text);
    }
}

void TestMemoWrap::typingOnALongRun_data()
{
    QTest::addColumn<int>("half");
    QTest::addColumn<bool>("compare");
    QTest::newRow("a long run") << 800 << true;
    // Laid out when next needed; too long to compare with Qt's word wrapping in a test.
    QTest::newRow("a very long run") << 36000 << false;
}

void TestMemoWrap::typingOnALongRun()
{
    QFETCH(int, half);
    QFETCH(bool, compare);
    // A line that has a space until it is typed over: then it is one long run; a line after it.
    const QByteArray before = letters(half) + ' ' + letters(half, 8) + "\r\nafter";
    const int lineLength = 2 * half + 1;
    const auto e = shownEditor(Kind::NoteEditor, before);
    verifyPieces(screenLines(e.get()), lineWidth(e.get()), lineLength);
    if (QTest::currentTestFailed()) return;
    e->setFocus();
    e->setSelection(half, 1);
    QTest::keyClicks(e.get(), QStringLiteral("x"));
    e->setSelection(lineLength, 0);
    QTest::keyClicks(e.get(), QStringLiteral("yz"));
    QByteArray text = before;
    text[half] = 'x';
    text.insert(lineLength, "yz");
    QCOMPARE(e->text(), text);
    const QList<QTextLine> lines = screenLines(e.get());
    verifyPieces(lines, lineWidth(e.get()), lineLength + 2);
    if (QTest::currentTestFailed()) return;
    if (compare)
        QCOMPARE(starts(lines),
            wordWrapStarts(Memo::toDocument(text.left(lineLength + 2)),
                e->document()->defaultFont(), lineWidth(e.get())));
    const QTextBlock after = e->document()->lastBlock();
    QCOMPARE(e->document()->documentLayout()->blockBoundingRect(after).height() > 0, true);
    QCOMPARE(after.layout()->lineCount(), 1);
    // Undone, the line is as it was, and laid out within the width again.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(e.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e->text(), before);
    verifyPieces(screenLines(e.get()), lineWidth(e.get()), lineLength);
}

void TestMemoWrap::tooWideLineShownInPieces()
{
    const QByteArray text = QByteArray(kTooWideCount, 'm') + "\r\nnext";
    Memo e;
    QVERIFY(showInHugeLetters(e));
    e.setText(text);
    QCoreApplication::processEvents();

    const QList<QTextLine> lines = screenLines(&e);
    verifyPieces(lines, lineWidth(&e), kTooWideCount);
    if (QTest::currentTestFailed()) return;
    // Drawn: glyphs on the background, no band.
    const QRgb base = e.palette().color(QPalette::Base).rgb();
    Ink ink = inkOf(e.viewport()->grab().toImage(), base);
    QVERIFY(ink.any);
    QCOMPARE(ink.darkRows, 0);

    // Hit-tested at its far end: a click in the last piece puts the caret there.
    e.moveCursor(QTextCursor::End);
    e.moveCursor(QTextCursor::Up);
    e.ensureCursorVisible();
    QCoreApplication::processEvents();
    const QRect caret = e.cursorRect();
    QVERIFY(e.viewport()->rect().contains(caret.center()));
    ink = inkOf(e.viewport()->grab().toImage(), base);
    QVERIFY(ink.any);
    QCOMPARE(ink.darkRows, 0);
    const int lastStart = lines.last().textStart();
    QTest::mouseClick(e.viewport(), Qt::LeftButton, Qt::NoModifier, caret.center());
    QVERIFY2(e.selStart() >= lines[lines.size() - 2].textStart() && e.selStart() <= kTooWideCount,
        qPrintable(
            QStringLiteral("%1, the last piece starts at %2").arg(e.selStart()).arg(lastStart)));
    QCOMPARE(e.text(), text);
}

void TestMemoWrap::findScrollsToTheEndOfATooWideLine()
{
    // A list copied into the unwrapped workspace is never refused.
    const QByteArray text = QByteArray(kTooWideCount, 'm') + " Zebrafinch";
    WindowFixture f;
    f.putList(0, text);
    f.putSettingsText("14\r\n");
    Tmainvesk* w = f.start();
    w->Mem->setFontSize(kHugePixels * 72 / 96);
    w->Pager->setPageIndex(3);
    w->PagerChange();
    w->L1->setChecked(true);
    QCOMPARE(w->Mem->scrollBars(), ScrollStyle::Both);
    w->SearcherClick();
    w->FindDialog1->findChild<QLineEdit*>(QStringLiteral("findText"))->setText("Zebrafinch");
    QTest::mouseClick(
        w->FindDialog1->findChild<QPushButton*>(QStringLiteral("findNext")), Qt::LeftButton);
    QCOMPARE(w->Mem->selStart(), kTooWideCount + 1);
    QCOMPARE(w->Mem->selLength(), 10);
    QCoreApplication::processEvents();
    QVERIFY(w->Mem->viewport()->rect().contains(w->Mem->cursorRect().center()));
    const Ink ink = inkOf(
        w->Mem->viewport()->grab().toImage(), w->Mem->palette().color(QPalette::Base).rgb());
    QVERIFY(ink.any);
    QCOMPARE(ink.darkRows, 0);
    QCOMPARE(w->Mem->text(), text);
}

void TestMemoWrap::longLineLaidOutAsQtLaysItOut_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("mode");
    // Long enough to be shaped on every core; every byte value of the code page but the line
    // breaks (a tab, a no-break space, a soft hyphen, controls, the 0x80 to 0x9F letters).
    QByteArray codePage;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n') codePage += char(b);
    QByteArray mixed = words(300000, 21);
    for (qsizetype at = 0; at + codePage.size() < mixed.size(); at += 7919)
        mixed.replace(at, codePage.size(), codePage);
    QByteArray standIns = words(300000, 22);
    for (qsizetype at = 100; at < standIns.size(); at += 1000)
        standIns[at] = at % 2000 ? '\r' : '\n';
    QTest::newRow("words and the code page, wrapped memo")
        << Kind::WrappedMemo << mixed << 0 << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTest::newRow("lone CR and LF among words, note editor")
        << Kind::NoteEditor << standIns << 0 << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTest::newRow("a run without a break, note editor")
        << Kind::NoteEditor << letters(300000) << 0 << int(QTextOption::WrapAnywhere);
    QTest::newRow("too wide for the unwrapped memo")
        << Kind::UnwrappedMemo << words(300000, 23) << kHugePixels
        << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TestMemoWrap::longLineLaidOutAsQtLaysItOut()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, text);
    QFETCH(int, pixels);
    QFETCH(int, mode);
    const auto e = shownEditor(kind, text + "\r\nnext", pixels);
    QCoreApplication::processEvents();
    const QList<QTextLine> lines = screenLines(e.get());
    const QtLines qt(Memo::toDocument(text), e.get(), QTextOption::WrapMode(mode));
    QCOMPARE(lines.size(), qt.lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QTextLine &ours = lines[i], &theirs = qt.lines[i];
        if (ours.textStart() != theirs.textStart() || ours.textLength() != theirs.textLength()
            || ours.naturalTextWidth() != theirs.naturalTextWidth()
            || ours.position() != theirs.position() || ours.height() != theirs.height())
            QFAIL(qPrintable(QStringLiteral("screen line %1: %2+%3, %4 wide at %5; Qt's %6+%7, "
                                            "%8 wide at %9")
                                 .arg(i)
                                 .arg(ours.textStart())
                                 .arg(ours.textLength())
                                 .arg(ours.naturalTextWidth())
                                 .arg(ours.y())
                                 .arg(theirs.textStart())
                                 .arg(theirs.textLength())
                                 .arg(theirs.naturalTextWidth())
                                 .arg(theirs.y())));
    }
    // Drawn with the same glyphs in the same places, at the start, in the middle and at the end.
    const QTextLayout* layout = e->document()->firstBlock().layout();
    for (const qsizetype i : { qsizetype(0), lines.size() / 2, lines.size() - 1 })
        QCOMPARE(glyphsOf(*layout, lines[i]), glyphsOf(qt.layout, qt.lines[i]));
    // The view scrolls over every screen line, and sideways no further than the next line
    // alone takes it: the pieces fit the view.
    QCOMPARE(e->document()->lineCount(), lines.size() + 1);
    QCOMPARE(e->text(), text + "\r\nnext");
    const int sideways = e->horizontalScrollBar()->maximum();
    e->setText("x\r\nnext");
    QCoreApplication::processEvents();
    QCOMPARE(sideways, e->horizontalScrollBar()->maximum());
}

void TestMemoWrap::lineMadeTooWideScrollsNoLongerSideways()
{
    // A long unwrapped line a little narrower than the coordinates hold runs on, and the view
    // scrolls sideways along it; typed wider than they hold, it is shown in pieces, and the
    // view scrolls sideways no more.
    const QByteArray narrow(270000, 'i');
    Memo e;
    QVERIFY(showInHugeLetters(e));
    e.setText(narrow);
    QCoreApplication::processEvents();
    QCOMPARE(screenLines(&e).size(), 1);
    QVERIFY(e.horizontalScrollBar()->maximum() > 1000000);
    e.setSelection(narrow.size(), 0);
    e.insertAtCaret(QByteArray(30000, 'm'));
    QCoreApplication::processEvents();
    verifyPieces(screenLines(&e), lineWidth(&e), narrow.size() + 30000);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(e.horizontalScrollBar()->maximum(), 0);
}

QTEST_MAIN(TestMemoWrap)
#include "tst_memowrap.moc"
