// A memo filled in slices after its window has painted: the same document as a text put in at
// once, whole before anything reads or changes it, with no undo step and no change.
#include "platform/widgets/Memo.h"

#include "platform/system/AnsiText.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <memory>

namespace {

// Turns over each bit in place: 0x41 becomes 0xBE. Done twice it gives the first bytes again, so
// the same function serves the tests as the way in and the way back.
void complement(char* bytes, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(~bytes[i]);
}

// Works on its own copy, so the caller's bytes stay as they are.
QByteArray complemented(QByteArray bytes)
{
    complement(bytes.data(), bytes.size());
    return bytes;
}

QByteArray allBytes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b += char(i);
    return b;
}

QByteArray longList()
{
    QByteArray text;
    for (int i = 0; text.size() < 300 * 1024; ++i)
        text += "line " + QByteArray::number(i) + (i % 7 == 0 ? "\r" : "") + "\r\n";
    return text;
}

} // namespace

class TestMemoFill : public QObject {
    Q_OBJECT

private slots:
    void slicesGiveTheSameDocument_data();
    void slicesGiveTheSameDocument();
    void readingOrChangingFinishesTheFill();
    void showingFinishesTheFill();
    void fillWaitsForTheFirstPaint();
    void anotherWindowsFillWaitsForItsOwnPaint();
    void fillMakesNoUndoStepAndNoChange();
    void anEditLosesTheSource();
    void theSourceMidwayIsTheBytesRead_data();
    void theSourceMidwayIsTheBytesRead();
    void setTextEndsTheFill();
    void longTextsConvertCharacterByCharacter_data();
    void longTextsConvertCharacterByCharacter();
};

void TestMemoFill::slicesGiveTheSameDocument_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("slice");
    // Slices of 1 byte cut through each CR LF and each run of CRs, where a CR at the end of a
    // slice cannot be judged without the next byte. Slices of 1 << 20 take a whole text at once.
    const QList<QPair<const char*, QByteArray>> texts = {
        { "lines", "ab\r\nc\r\ndef" },
        { "empty lines", "\r\n\r\n\r\n" },
        { "break at the end", "one\r\ntwo\r\n" },
        { "lone CR and LF", "a\rb\nc\n\rd" },
        { "CR before CR LF", "x\r\r\ny\r\r\r\n\n" },
        { "CR at the very end", "x\r\ny\r" },
        { "every byte", allBytes() + "\r\n" + allBytes() },
        { "one long line", QByteArray(5000, 'w') + "\r\nz" },
    };
    for (const auto& [name, text] : texts)
        for (int slice : { 1, 2, 3, 5, 64, 1 << 20 })
            QTest::addRow("%s, slices of %d", name, slice) << text << slice;
}

void TestMemoFill::slicesGiveTheSameDocument()
{
    QFETCH(QByteArray, text);
    QFETCH(int, slice);
    Memo reference;
    reference.setText(text);
    Memo m;
    m.setTextInSlices(complemented(text), complement);
    // fillSome gives true while there is more to put in. The limit turns a fill that makes no
    // progress into a failure instead of an endless loop.
    int rounds = 0;
    while (m.fillSome(slice))
        QVERIFY(++rounds < 100000);
    QVERIFY(!m.filling());
    // The document is compared before text() is called, since reading the text would finish a fill
    // and so could hide a gap.
    QCOMPARE(m.document()->toRawText(), reference.document()->toRawText());
    QCOMPARE(m.document()->blockCount(), reference.document()->blockCount());
    QCOMPARE(m.text(), text);
    QCOMPARE(m.textCursor().position(), 0);
}

void TestMemoFill::readingOrChangingFinishesTheFill()
{
    const QByteArray text = longList();
    {
        Memo m;
        m.setTextInSlices(text);
        // True means that the text is only partly in, so the read that follows has to bring in the
        // rest itself.
        QVERIFY(m.fillSome(1024));
        QCOMPARE(m.text(), text);
    }
    {
        Memo m;
        m.setTextInSlices(text);
        // The caret is at the start and the text is still waiting. The insertion has to end up in
        // front of the whole text, not in an empty document.
        m.insertAtCaret("stamp ");
        QVERIFY(!m.filling());
        QCOMPARE(m.text(), "stamp " + text);
    }
    {
        Memo m;
        m.setTextInSlices(text);
        // An offset four bytes from the end can be reached only when the whole text is in. On a
        // half-filled document it would be cut short.
        m.setSelection(int(text.size()) - 4, 2);
        QCOMPARE(m.selStart(), int(text.size()) - 4);
        QCOMPARE(m.selLength(), 2);
    }
}

void TestMemoFill::showingFinishesTheFill()
{
    QWidget window;
    window.resize(400, 300);
    auto* m = new Memo(&window);
    m->resize(300, 200);
    // Hidden by its own call, so showing the window does not show the memo along with it.
    m->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QByteArray text = longList();
    m->setTextInSlices(text);
    QVERIFY(m->filling());
    // No event runs between setTextInSlices and this call, so it is show() itself that must finish
    // the fill.
    m->show(); // before any turn of the event loop
    QVERIFY(!m->filling());
    QCOMPARE(m->text(), text);
}

void TestMemoFill::fillWaitsForTheFirstPaint()
{
    QWidget window;
    window.resize(400, 300);
    auto* m = new Memo(&window);
    m->resize(300, 200);
    m->hide();
    const QByteArray text = longList();
    m->setTextInSlices(text);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QVERIFY(m->filling()); // the window has not painted yet
    window.show();
    // The memo stays hidden here, so it is the window's first paint that lets the fill go on, not
    // a paint of the memo.
    QTRY_VERIFY_WITH_TIMEOUT(!m->filling(), 10000);
    // Checked before text(), which would finish a fill by itself.
    QCOMPARE(m->document()->toRawText(), Memo::toDocument(text));
    // The document holds the text now: the source is let go.
    QCOMPARE(m->untouchedSource(), std::nullopt);
    QCOMPARE(m->text(), text);
}

// One window's fill running leaves the editor of a window not yet painted waiting.
void TestMemoFill::anotherWindowsFillWaitsForItsOwnPaint()
{
    QWidget shown;
    shown.resize(400, 300);
    auto* first = new Memo(&shown);
    first->resize(300, 200);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QWidget hidden;
    hidden.resize(400, 300);
    auto* second = new Memo(&hidden);
    second->resize(300, 200);
    const QByteArray text = longList();
    // Both fills are started together, but just the first memo's window has painted.
    first->setTextInSlices(text);
    second->setTextInSlices(text);
    QTRY_VERIFY_WITH_TIMEOUT(!first->filling(), 10000);
    QTest::qWait(300); // time enough for the whole text to go in
    QVERIFY(second->filling());
    hidden.show();
    QTRY_VERIFY_WITH_TIMEOUT(!second->filling(), 10000);
    QCOMPARE(second->text(), text);
}

void TestMemoFill::fillMakesNoUndoStepAndNoChange()
{
    QWidget window;
    window.resize(400, 300);
    auto* m = new Memo(&window);
    m->resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QByteArray text = longList();
    const QByteArray stored = complemented(text);
    m->setTextInSlices(stored, complement);
    QTRY_VERIFY_WITH_TIMEOUT(!m->filling(), 10000);
    QVERIFY(!m->document()->isUndoAvailable());
    QVERIFY(!m->document()->isModified());
    QCOMPARE(m->textCursor().position(), 0);
    QCOMPARE(m->verticalScrollBar()->value(), 0);
    m->setFocus();
    // With no undo step from the fill there is nothing to take back, so the text must survive this
    // key.
    QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m->text(), text);
    QVERIFY(!m->document()->isModified());
    // Typing still makes its undo step.
    QTest::keyClicks(m, "q");
    // The fill has left the caret at the start, so the letter goes in front.
    QCOMPARE(m->text(), "q" + text);
    QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m->text(), text);
}

void TestMemoFill::anEditLosesTheSource()
{
    const QByteArray text = "ab\r\ncd";
    Memo m;
    m.setTextInSlices(text);
    QCOMPARE(m.untouchedSource(), std::optional<QByteArray>(text));
    m.insertAtCaret("x");
    QCOMPARE(m.untouchedSource(), std::nullopt);
    // Takes back the "x" alone; the filled text must stay.
    m.document()->undo();
    QCOMPARE(m.text(), text);
    QCOMPARE(m.untouchedSource(), std::nullopt); // told apart by what happened, not by contents
}

void TestMemoFill::theSourceMidwayIsTheBytesRead_data()
{
    QTest::addColumn<bool>("withEncode");
    QTest::addColumn<bool>("copyHeld");
    // With the way back given, the filled part of the source is let go of and made again
    // from the document; without it, or while a copy is held elsewhere, it is kept.
    QTest::newRow("let go, made again") << true << false;
    QTest::newRow("no way back") << false << false;
    QTest::newRow("a copy held") << true << true;
}

void TestMemoFill::theSourceMidwayIsTheBytesRead()
{
    QFETCH(bool, withEncode);
    QFETCH(bool, copyHeld);
    // Every byte value, lone CR and LF, a CR before CR LF, in lines long and short.
    QByteArray text;
    // Two mebibytes, so that the three steps below, about 1.16 million bytes together, end well
    // before the text does.
    for (int i = 0; text.size() < 2 << 20; ++i) {
        // Line lengths run from 0 to 299 and the starting byte moves along with them; mid() cuts a
        // line short where the 256 bytes run out.
        text += allBytes().mid(i % 256, i % 300);
        text += i % 5 == 0 ? "\r\r\n" : "\r\n";
    }
    const QByteArray stored = complemented(text);
    Memo m;
    {
        // This copy gets a buffer of its own and goes away at the end of the block. After that the
        // memo is not sharing its source with a variable of the test.
        QByteArray source = stored;
        source.detach();
        m.setTextInSlices(source, complement, withEncode ? complement : nullptr);
    }
    // The copy is taken before the first step and kept to the end, so the memo is not the sole
    // holder of the bytes while it fills.
    const QByteArray copy = copyHeld ? *m.untouchedSource() : QByteArray();
    for (const qsizetype step : { 10000, 100000, 1 << 20 }) {
        QVERIFY(m.fillSome(step));
        // Asked after each step, because the answer must be the stored bytes in full at any point
        // of the fill, not just the part still waiting.
        QVERIFY(m.untouchedSource() == stored);
    }
    while (m.fillSome(1 << 20))
        QVERIFY(m.untouchedSource() == stored);
    // Once the fill is done the document holds the text and there is no source left to give.
    QCOMPARE(m.untouchedSource(), std::nullopt);
    QVERIFY(m.text() == text);
    // Letting go of the source must not have touched the copy held outside.
    if (copyHeld) QVERIFY(copy == stored);
}

void TestMemoFill::setTextEndsTheFill()
{
    Memo m;
    m.setTextInSlices(longList());
    m.setText("new");
    QVERIFY(!m.filling());
    QCOMPARE(m.text(), QByteArray("new"));
    QCOMPARE(m.untouchedSource(), std::nullopt);
    // Gives a slice still waiting in the event loop time to run. It must not add old text to the
    // new.
    QTest::qWait(50);
    QCOMPARE(m.text(), QByteArray("new"));
    m.insertAtCaret("x");
    m.document()->undo();
    QCOMPARE(m.text(), QByteArray("new")); // undo works again after an ended fill
}

void TestMemoFill::longTextsConvertCharacterByCharacter_data()
{
    // Long runs of plain bytes go through the fast road; these put every kind of byte at every
    // place in such a run.
    QTest::addColumn<QByteArray>("text");
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    QRandomGenerator rng(31);
    // At 0 the bytes are picked freely from all 256 values; at 100 they all lie between the space
    // and 'y'.
    for (const int plainPercent : { 0, 90, 99, 100 }) {
        QByteArray text;
        while (text.size() < 5000) {
            const bool plain = int(rng.bounded(100)) < plainPercent;
            text += plain ? char(' ' + rng.bounded(90)) : char(rng.bounded(256));
        }
        QTest::addRow("%d%% plain", plainPercent) << text;
    }
    QByteArray everyByteInARun;
    // The run in front is 17 to 32 letters long, so the tested byte does not sit at the same
    // distance from the start of its run each time.
    for (int b = 0; b < 256; ++b)
        everyByteInARun += QByteArray(17 + b % 16, 'a') + char(b) + QByteArray(9, '\xE9');
    QTest::newRow("every byte inside a run") << everyByteInARun;
}

void TestMemoFill::longTextsConvertCharacterByCharacter()
{
    QFETCH(QByteArray, text);
    QString expected;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') {
            expected += QChar(QChar::ParagraphSeparator);
            ++i;
        } else if (c == '\r') {
            expected += QChar(Memo::standInCR);
        } else if (c == '\n') {
            expected += QChar(Memo::standInLF);
        } else {
            expected += Ansi::charOf(static_cast<unsigned char>(c));
        }
    }
    QCOMPARE(Memo::toDocument(text), expected);
    // The way back has to give the first bytes again, which holds only if no two different byte
    // sequences share one document text.
    QCOMPARE(Memo::fromDocument(expected), text);
}

QTEST_MAIN(TestMemoFill)
#include "tst_memofill.moc"
