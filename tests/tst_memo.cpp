// The memo and the note editor: bytes kept exactly, typing and pasting brought into the code
// page, selections counted in bytes, and the note editor's look.
#include "platform/widgets/Memo.h"

#include "platform/system/Application.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

// Lets a test data column carry a ScrollStyle, as scrollBarsAndWrap_data needs.
Q_DECLARE_METATYPE(ScrollStyle)

namespace {

// Bytes 0 to 255 in order. LF (10) and CR (13) have two other bytes between them, so both appear
// here as lone breaks and not as a CR LF pair, also when the order is reversed.
QByteArray allBytes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b += char(i);
    return b;
}

// Gives back a shown, focused editor that the caller owns. Key events, the clipboard and focus
// depend on an active window; if it does not become active there is just a warning, and the test's
// own checks decide.
template <class T> std::unique_ptr<T> shownEditor()
{
    auto e = std::make_unique<T>();
    e->resize(320, 220);
    e->show();
    e->activateWindow();
    e->setFocus();
    if (!QTest::qWaitForWindowActive(e.get())) qWarning("editor window not active");
    return e;
}

// Types each character as a key press and release carrying it, as a keyboard layout would;
// QTest::keyClicks takes Latin-1 only.
void typeText(QWidget* w, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Both halves of a surrogate pair go in one key event. Sent apart, they would reach the
        // editor as two broken characters instead of one.
        const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        // Steps over the low surrogate; the loop's own increment covers the first unit.
        i += n - 1;
    }
}

void setClipboardText(const QString& text)
{
    // The clipboard takes ownership of the data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(text);
    QApplication::clipboard()->setMimeData(data);
}

// Opens up the editor's block geometry, to find where each visual line lies.
class OpenNoteEditor : public NoteEditor {
public:
    using NoteEditor::blockBoundingGeometry;
    using NoteEditor::contentOffset;
};

} // namespace

// Tests that send keys or use the clipboard work on an editor from shownEditor or in a shown
// window. Those about stored bytes and offsets mostly use one that is not shown, since the text
// has to be right without any painting.
class TestMemo : public QObject {
    Q_OBJECT
private slots:
    // The program's own style, as the program runs with it.
    void initTestCase() { Application::installStyle(); }
    void roundTrip_data();
    void roundTrip();
    void roundTripOfEveryShortSequence();
    void insertAtCaretKeepsBytes();

    void typing_data();
    void typing();
    void typingThroughInputMethod();
    void deletingKeysTakeWholeCharacters();
    void tabMovesFocus();

    void pasting_data();
    void pasting();
    void pastingThroughContextMenu();
    void droppingText();
    void copyGivesRealCharacters();
    void copyAndPasteBetweenEditorsKeepsBytes();

    void insertAtCaretReplacesSelection();
    void selectionCountsCrLfAsTwo_data();
    void selectionCountsCrLfAsTwo();
    void caretMovedByKeysCountsCrLfAsTwo();

    void scrollBarsAndWrap_data();
    void scrollBarsAndWrap();
    void fontSizeAt96Dpi_data();
    void fontSizeAt96Dpi();
    void colorIsTheBackground();

    void noteEditorSettings();
    void rulesUnderEveryVisualLine();
    void noRulesWhenNotLined();
    void scrollBarsOnBlue_data();
    void scrollBarsOnBlue();
    void selectedTextColor();
};

// ---- bytes ----

void TestMemo::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("all bytes ascending") << allBytes();
    QByteArray down = allBytes();
    std::reverse(down.begin(), down.end());
    QTest::newRow("all bytes descending") << down;
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("lone CR") << QByteArray("\r");
    QTest::newRow("lone LF") << QByteArray("\n");
    QTest::newRow("LF CR") << QByteArray("\n\r");
    QTest::newRow("CR CR LF") << QByteArray("\r\r\n");
    QTest::newRow("CR LF LF") << QByteArray("\r\n\n");
    QTest::newRow("CR LF CR") << QByteArray("\r\n\r");
    QTest::newRow("LF CR LF CR") << QByteArray("\n\r\n\r");
    // Built from a count, because a literal holding just a NUL would be measured as empty.
    QTest::newRow("NUL") << QByteArray(1, '\0');
    // The length is given because measuring the literal would stop at its first NUL.
    QTest::newRow("NULs around text") << QByteArray("\0a\0\0b\0", 6);
    QTest::newRow("0xA0") << QByteArray("\xA0");
    QTest::newRow("0xFF") << QByteArray("\xFF");
    QTest::newRow("C1 holes") << QByteArray("\x81\x8D\x8F\x90\x9D");
    QTest::newRow("controls") << QByteArray("\x01\x07\x08\t\x0B\x0C\x1B\x1F\x7F");
    // 21 is the full length. Without it the text would end at the NUL near the back, and the two
    // line breaks after it would go untested.
    QTest::newRow("mixed, breaks at both ends")
        << QByteArray("\r\nab\rc\nd\r\n\n\re\xA0\xFF\x00\x80\r\n\r\n", 21);
    QTest::newRow("lines ending CR LF") << QByteArray("one\r\ntwo\r\n\r\nthree\r\n");
    QByteArray lined;
    // Around CR this gives CR CR LF and around LF it gives LF CR LF, so a lone break stands right
    // next to a real one.
    for (int i = 0; i < 256; ++i)
        lined += char(i) + QByteArray("\r\n");
    QTest::newRow("every byte on a line of its own") << lined;
    // One line with no CR LF, far wider than the editor. Its lone CR and LF must stay apart from
    // the breaks that wrapping makes on the screen.
    QByteArray longLine(5000, 'x');
    longLine[1234] = '\r';
    longLine[4321] = '\n';
    QTest::newRow("long wrapped line with lone CR and LF") << longLine;
}

void TestMemo::roundTrip()
{
    QFETCH(QByteArray, bytes);
    auto note = shownEditor<NoteEditor>();
    note->setText(bytes);
    QCOMPARE(note->text(), bytes);
    // Drawing and laying out change nothing.
    note->grab();
    QCOMPARE(note->text(), bytes);

    // The same bytes in a plain Memo that does not wrap, since scroll bars on both sides turn
    // wrapping off. It is not shown, so nothing here relies on a layout.
    Memo memo;
    memo.setScrollBars(ScrollStyle::Both);
    memo.setText(bytes);
    QCOMPARE(memo.text(), bytes);
}

// The alphabet's literal is split after \xFF because the letter a is a hex digit and would be read
// as part of the escape. Its size, 7, is given because it holds a NUL.
void TestMemo::roundTripOfEveryShortSequence()
{
    // Every sequence of up to four of the bytes that line breaks and the document care about.
    const QByteArray alphabet("\r\n\0\xA0\xFF"
                              "a\x81",
        7);
    NoteEditor note;
    // Starts from the empty sequence, and each round puts each of the seven bytes after each
    // sequence of the round before: 7, 49, 343 and 2401, which makes 2800 texts.
    QList<QByteArray> level { QByteArray() };
    for (int length = 1; length <= 4; ++length) {
        QList<QByteArray> next;
        for (const QByteArray& prefix : level)
            for (char c : alphabet)
                next << prefix + c;
        for (const QByteArray& seq : next) {
            // One editor serves for all of them, so setText must also leave nothing behind from
            // the sequence before.
            note.setText(seq);
            // Shown as hex, since most of these bytes cannot be printed.
            if (note.text() != seq) QFAIL(qPrintable("lost: " + seq.toHex(' ')));
        }
        level = next;
    }
}

void TestMemo::insertAtCaretKeepsBytes()
{
    NoteEditor note;
    note.insertAtCaret(allBytes());
    QCOMPARE(note.text(), allBytes());
    // The caret stands after the first insertion, so this goes to the end: a lone LF, a lone CR
    // and then one CR LF break.
    note.insertAtCaret("\n\r\r\n");
    QCOMPARE(note.text(), allBytes() + "\n\r\r\n");
}

// ---- typing ----

void TestMemo::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << QString("abc") << QByteArray("abc");
    // The pair is two UTF-16 units but one character, so it gives one '?' and not two.
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("code-page letters")
        << QString("\u00E9\u20AC\u00FF") << QByteArray("\xE9\x80\xFF");
    QTest::newRow("outside the code page") << QString("a\u4E2Db") << QByteArray("a?b");
    QTest::newRow("stand-ins typed") << QString("\u2190\u2193") << QByteArray("??");
}

void TestMemo::typing()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    auto note = shownEditor<NoteEditor>();
    typeText(note.get(), typed);
    QCOMPARE(note->text(), bytes);

    // Enter and Shift+Enter both make a CR LF line break.
    QTest::keyClick(note.get(), Qt::Key_Return);
    QTest::keyClicks(note.get(), "x");
    // By default a Qt text control puts in a line separator for Shift+Enter, not a new paragraph.
    // The editor has to give the same two bytes for both.
    QTest::keyClick(note.get(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(note.get(), Qt::Key_Enter);
    QCOMPARE(note->text(), bytes + "\r\nx\r\n\r\n");

    // A character beyond the 16-bit range: one '?'.
    typeText(note.get(), QString::fromUcs4(U"\U0001F600"));
    QCOMPARE(note->text(), bytes + "\r\nx\r\n\r\n?");
}

void TestMemo::typingThroughInputMethod()
{
    auto note = shownEditor<NoteEditor>();
    QInputMethodEvent commit;
    // An input method commits its text in one event, outside the key press path, so it needs its
    // own check. Four characters, five UTF-16 units, come out as four bytes.
    commit.setCommitString(QString("\u4E2D\u20AC") + QString::fromUcs4(U"\U0001F600") + "e");
    QApplication::sendEvent(note.get(), &commit);
    QCOMPARE(note->text(), QByteArray("?\x80?e"));
}

void TestMemo::deletingKeysTakeWholeCharacters()
{
    auto note = shownEditor<NoteEditor>();
    note->setText("a\rb\r\nc\nd");
    note->setSelection(2, 0); // after the lone CR
    QTest::keyClick(note.get(), Qt::Key_Backspace);
    QCOMPARE(note->text(), QByteArray("ab\r\nc\nd"));
    // After the Backspace the caret is between a and b. End takes it to the end of that line,
    // right in front of the CR LF.
    QTest::keyClick(note.get(), Qt::Key_End);
    QTest::keyClick(note.get(), Qt::Key_Delete); // the CR LF goes as one
    QCOMPARE(note->text(), QByteArray("abc\nd"));
    // Joining the lines left the caret between b and c. One step right puts it before the lone LF,
    // which lies inside the line as a character of its own.
    QTest::keyClick(note.get(), Qt::Key_Right);
    QTest::keyClick(note.get(), Qt::Key_Delete); // the lone LF
    QCOMPARE(note->text(), QByteArray("abcd"));
}

void TestMemo::tabMovesFocus()
{
    QWidget window;
    // Qt's tab order follows the order in which the children are created, so Tab leads from this
    // editor to the next one.
    auto* note = new NoteEditor(&window);
    auto* other = new NoteEditor(&window);
    other->move(0, 250);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    note->setFocus();
    QTest::keyClick(note, Qt::Key_Tab);
    // Tab must leave no tab byte behind when it moves the focus.
    QCOMPARE(note->text(), QByteArray());
    QVERIFY(other->hasFocus());
}

// ---- pasting and copying ----

void TestMemo::pasting_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QByteArray>("bytes");
    // The brackets are the text left around the selection in pasting(), so what stands between
    // them is what the paste put in.
    QTest::newRow("LF") << QString("a\nb") << QByteArray("[a\r\nb]");
    QTest::newRow("CR LF") << QString("a\r\nb") << QByteArray("[a\r\nb]");
    QTest::newRow("CR") << QString("a\rb") << QByteArray("[a\r\nb]");
    // Pasted breaks are all made CR LF, unlike those given to setText. The first CR is a break by
    // itself and the CR LF after it is one more, so two come out, not three.
    QTest::newRow("CR then CR LF") << QString("\r\r\n") << QByteArray("[\r\n\r\n]");
    // LF CR is not a pair, so it counts as two breaks.
    QTest::newRow("LF CR") << QString("\n\r") << QByteArray("[\r\n\r\n]");
    QTest::newRow("trailing LF") << QString("line\n") << QByteArray("[line\r\n]");
    // The tab and the no-break space must survive: 0x09 and 0xA0 are bytes of the code page and
    // are not turned into plain spaces.
    QTest::newRow("code page") << QString("\u20AC\u00E9\u00A0\t") << QByteArray("[\x80\xE9\xA0\t]");
    QTest::newRow("outside the code page") << QString("\u4E2D\u6587") << QByteArray("[??]");
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"x\U0001F600y") << QByteArray("[x?y]");
    QTest::newRow("stand-ins") << QString("\u2190\u2193") << QByteArray("[??]");
    // Qt uses these two characters for line and paragraph breaks within a document. From the
    // clipboard they count as characters outside the code page and must not split the line.
    QTest::newRow("separators") << QString("\u2028\u2029") << QByteArray("[??]");
}

void TestMemo::pasting()
{
    QFETCH(QString, clipboard);
    QFETCH(QByteArray, bytes);
    auto note = shownEditor<NoteEditor>();
    note->setText("[SELECTED]");
    // Offset 1 and length 8 cover the word and leave both brackets.
    note->setSelection(1, 8);
    setClipboardText(clipboard);
    QTest::keyClick(note.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(note->text(), bytes);
    // The caret sits after the pasted text.
    QCOMPARE(note->selStart(), bytes.size() - 1);
    QCOMPARE(note->selLength(), 0);
}

void TestMemo::pastingThroughContextMenu()
{
    auto note = shownEditor<NoteEditor>();
    // Set before the menu is made, because Qt decides then whether its paste action is enabled.
    setClipboardText(QString("a\nb\u4E2D"));
    // Qt hands the menu over to the caller, which has to delete it.
    std::unique_ptr<QMenu> menu(note->createStandardContextMenu());
    // Found by object name, so the test does not depend on the action's wording or language.
    QAction* paste = menu->findChild<QAction*>("edit-paste");
    QVERIFY(paste);
    QVERIFY(paste->isEnabled());
    paste->trigger();
    QCOMPARE(note->text(), QByteArray("a\r\nb?"));
}

void TestMemo::droppingText()
{
    auto note = shownEditor<NoteEditor>();
    QMimeData data;
    data.setText(QString("x\ny\u4E2D"));
    // A scroll area gets its drag events through the viewport, so the positions are the viewport's
    // and the events are sent there.
    const QPoint at = note->viewport()->rect().center();
    // Enter, move and drop come in the order of a real drag. The data is on the stack and outlives
    // all three events.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(note->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(note->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(note->viewport(), &drop);
    QCOMPARE(note->text(), QByteArray("x\r\ny?"));
}

void TestMemo::copyGivesRealCharacters()
{
    auto note = shownEditor<NoteEditor>();
    note->setText("a\rb\r\nc\n\x80\xA0");
    QTest::keyClick(note.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(note.get(), Qt::Key_C, Qt::ControlModifier);
    // For other programs a CR LF becomes one newline, while the lone CR and LF keep their own
    // characters. Byte 0x80 comes out as the euro sign.
    QCOMPARE(QApplication::clipboard()->text(), QString("a\rb\nc\n\u20AC\u00A0"));

    // Three bytes are selected, but the cut text has two characters, as the CR LF is one newline
    // there.
    note->setSelection(2, 3); // "b", CR LF
    QTest::keyClick(note.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("b\n"));
    QCOMPARE(note->text(), QByteArray("a\rc\n\x80\xA0"));
}

void TestMemo::copyAndPasteBetweenEditorsKeepsBytes()
{
    // Length 10 keeps the NUL and the 0xFF behind it in the text.
    const QByteArray bytes("a\rb\r\nc\n\r\0\xFF", 10);
    auto from = shownEditor<NoteEditor>();
    from->setText(bytes);
    QTest::keyClick(from.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(from.get(), Qt::Key_C, Qt::ControlModifier);
    auto to = shownEditor<NoteEditor>();
    QTest::keyClick(to.get(), Qt::Key_V, Qt::ControlModifier);
    // Pasted plain text would have its lone CR and LF made into CR LF, as the rows of pasting_data
    // show. Equal bytes here mean that the copy carries more than its plain text.
    QCOMPARE(to->text(), bytes);
}

// ---- caret and selection ----

void TestMemo::insertAtCaretReplacesSelection()
{
    QWidget window;
    auto* note = new NoteEditor(&window);
    auto* focused = new NoteEditor(&window);
    focused->move(0, 250);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus is put in the other editor, because an insertion has to work in one without focus
    // and must not pull the focus over.
    focused->setFocus();
    QVERIFY(!note->hasFocus());

    note->setText("one\r\nhello world\r\nend");
    // "one" and its CR LF are 5 bytes and "hello " is 6, so the word starts at 11.
    note->setSelection(11, 5); // "world"
    // The inserted text ends in a lone CR and a CR LF follows it in the note. The two must stay a
    // lone CR and a break.
    note->insertAtCaret("there\r\nfolk\r");
    QCOMPARE(note->text(), QByteArray("one\r\nhello there\r\nfolk\r\r\nend"));
    // The start, 11, plus the 12 bytes put in: 5 for "there", 2 for the CR LF, 4 for "folk" and 1
    // for the CR.
    QCOMPARE(note->selStart(), 23);
    QCOMPARE(note->selLength(), 0);
    // The next insertion follows straight on.
    note->insertAtCaret("!");
    QCOMPARE(note->text(), QByteArray("one\r\nhello there\r\nfolk\r!\r\nend"));
    QVERIFY(focused->hasFocus());
}

void TestMemo::selectionCountsCrLfAsTwo_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("gotStart");
    QTest::addColumn<int>("gotLength");
    QTest::addColumn<QByteArray>("replacedBy_");
    // Text: "ab" CR LF "cd" CR LF CR LF "e" CR "f": 13 bytes
    QTest::newRow("caret at start") << 0 << 0 << 0 << 0 << QByteArray("_ab\r\ncd\r\n\r\ne\rf");
    QTest::newRow("second line") << 4 << 2 << 4 << 2 << QByteArray("ab\r\n_\r\n\r\ne\rf");
    QTest::newRow("a line break") << 2 << 2 << 2 << 2 << QByteArray("ab_cd\r\n\r\ne\rf");
    // From the d at 5 to the e at 10: two letters and two breaks of two bytes make 6.
    QTest::newRow("across two breaks") << 5 << 6 << 5 << 6 << QByteArray("ab\r\nc_\rf");
    QTest::newRow("lone CR is one") << 11 << 1 << 11 << 1 << QByteArray("ab\r\ncd\r\n\r\ne_f");
    // Just one byte is left after offset 12, so a length of 2 is cut to 1.
    QTest::newRow("after the lone CR") << 12 << 2 << 12 << 1 << QByteArray("ab\r\ncd\r\n\r\ne\r_");
    // Offset 3 lies between CR and LF, where no caret can stand, so it moves back to 2.
    QTest::newRow("inside CR LF stops before it")
        << 3 << 0 << 2 << 0 << QByteArray("ab_\r\ncd\r\n\r\ne\rf");
    QTest::newRow("past the end") << 50 << 5 << 13 << 0 << QByteArray("ab\r\ncd\r\n\r\ne\rf_");
    // The start is brought up to 0 before the length is counted from it. The selection is still 2
    // long and takes "ab".
    QTest::newRow("negative start") << -4 << 2 << 0 << 2 << QByteArray("_\r\ncd\r\n\r\ne\rf");
}

void TestMemo::selectionCountsCrLfAsTwo()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, gotStart);
    QFETCH(int, gotLength);
    QFETCH(QByteArray, replacedBy_);
    NoteEditor note;
    note.setText("ab\r\ncd\r\n\r\ne\rf");
    note.setSelection(start, length);
    QCOMPARE(note.selStart(), gotStart);
    QCOMPARE(note.selLength(), gotLength);
    // Replacing the selection shows that it really lies where selStart and selLength say, not just
    // that the numbers agree.
    note.insertAtCaret("_");
    QCOMPARE(note.text(), replacedBy_);
}

void TestMemo::caretMovedByKeysCountsCrLfAsTwo()
{
    auto note = shownEditor<NoteEditor>();
    note->setText("ab\r\ncd\r\ne");
    QTest::keyClick(note.get(), Qt::Key_Home, Qt::ControlModifier);
    // One line down from the top is offset 4: two letters and a CR LF.
    QTest::keyClick(note.get(), Qt::Key_Down);
    QCOMPARE(note->selStart(), 4);
    QTest::keyClick(note.get(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(note->selStart(), 4);
    QCOMPARE(note->selLength(), 2);
    // One key press crosses the line break, a single caret step, yet the length grows by 2, from 2
    // to 4.
    QTest::keyClick(note.get(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(note->selLength(), 4);
    QTest::keyClick(note.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(note->selStart(), 9);
}

// ---- the memo's look ----

void TestMemo::scrollBarsAndWrap_data()
{
    QTest::addColumn<ScrollStyle>("style");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");
    // Wrapping goes with the horizontal bar: a style that has one leaves lines whole, and a style
    // without one wraps them.
    QTest::newRow("none") << ScrollStyle::None << true << false << false;
    QTest::newRow("vertical") << ScrollStyle::Vertical << true << true << false;
    QTest::newRow("horizontal") << ScrollStyle::Horizontal << false << false << true;
    QTest::newRow("both") << ScrollStyle::Both << false << true << true;
}

void TestMemo::scrollBarsAndWrap()
{
    QFETCH(ScrollStyle, style);
    QFETCH(bool, wraps);
    QFETCH(bool, vertical);
    QFETCH(bool, horizontal);
    Memo memo;
    memo.resize(200, 150);
    // One line without a break, much wider than the memo, so more than one layout line can come
    // from wrapping alone.
    memo.setText(QByteArray(400, 'w'));
    memo.setScrollBars(style);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    QCOMPARE(memo.scrollBars(), style);
    // A bar is there because of the style, not because of need: with Both, the one unwrapped line
    // needs no vertical bar and it is still visible.
    QCOMPARE(memo.verticalScrollBar()->isVisible(), vertical);
    QCOMPARE(memo.horizontalScrollBar()->isVisible(), horizontal);
    QCOMPARE(memo.document()->firstBlock().layout()->lineCount() > 1, wraps);
}

void TestMemo::fontSizeAt96Dpi_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    // At 96 dots per inch a point is 96/72 of a pixel, and the result is rounded to the nearest: 8
    // points are 10.67 and give 11, while 10 are 13.33 and give 13.
    QTest::newRow("8") << 8 << 11; // 10.67
    QTest::newRow("9") << 9 << 12;
    QTest::newRow("10") << 10 << 13; // 13.33
    QTest::newRow("11") << 11 << 15; // 14.67
    QTest::newRow("14") << 14 << 19; // 18.67
    QTest::newRow("36") << 36 << 48;
}

void TestMemo::fontSizeAt96Dpi()
{
    QFETCH(int, points);
    QFETCH(int, pixels);
    NoteEditor note;
    QFont f("Arial");
    f.setPixelSize(19);
    f.setBold(true);
    note.setFont(f);
    note.setFontSize(points);
    QCOMPARE(note.fontSize(), points);
    // Compared in pixels, so the result does not hang on the resolution of the screen the test
    // runs on.
    QCOMPARE(note.font().pixelSize(), pixels);
    QVERIFY(note.font().bold()); // only the size changes
}

void TestMemo::colorIsTheBackground()
{
    Memo memo;
    memo.resize(200, 100);
    memo.setColor(clMaroon);
    QCOMPARE(memo.color(), clMaroon);
    const QImage image = memo.viewport()->grab().toImage();
    // The memo is empty, so a point in the middle, close to the bottom, shows nothing but
    // background.
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 3), QColor(128, 0, 0));
    memo.setColor(clInfoBk); // a system colour, resolved
    QCOMPARE(memo.palette().color(QPalette::Base), toQColor(clInfoBk));
}

// ---- the note editor's look ----

void TestMemo::noteEditorSettings()
{
    NoteEditor note;
    QCOMPARE(note.scrollBars(), ScrollStyle::Vertical);
    // Follows from the vertical style, which wraps, as in the table of scrollBarsAndWrap_data.
    QCOMPARE(note.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(note.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(note.viewport()->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(note.frameShape(), QFrame::Panel);
    QCOMPARE(note.frameShadow(), QFrame::Sunken);
    QCOMPARE(note.frameWidth(), 1);
    QVERIFY(note.lined());
    QCOMPARE(note.linePenWidth(), 3);
    // The built-in context menu stays.
    QCOMPARE(note.contextMenuPolicy(), Qt::DefaultContextMenu);
}

void TestMemo::rulesUnderEveryVisualLine()
{
    auto note = shownEditor<OpenNoteEditor>();
    note->setColor(RGB(238, 209, 99));
    // A short line, an empty one, and a long one the width wraps into several.
    note->setText("short\r\n\r\n" + QByteArray(200, 'm'));
    const QColor rule = note->lineColor();
    // If the two colours were the same, the pixel checks below could not tell a rule from bare
    // background.
    QVERIFY(rule != toQColor(RGB(238, 209, 99)));
    const QImage image = note->viewport()->grab().toImage();
    const int x = image.width() - 4; // right of every text
    int rules = 0;
    for (QTextBlock block = note->document()->firstBlock(); block.isValid(); block = block.next()) {
        // The block's rectangle is in document coordinates. Adding the content offset makes it the
        // viewport's, which the grabbed image uses.
        const QRectF geometry
            = note->blockBoundingGeometry(block).translated(note->contentOffset());
        // Goes by layout lines and not by blocks, so each wrapped part of the long line needs a
        // rule of its own.
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            // A line's rectangle is relative to its block, so the block's top is added. With a
            // bottom of 20, rows 19, 18 and 17 must be rule and row 15 background.
            const int bottom = qRound(geometry.top() + line.rect().bottom());
            // A line that reaches below the picture has no rule to look at.
            if (bottom >= image.height()) continue;
            // Three pixels of rule along the line's bottom edge, background just above.
            for (int dy = 1; dy <= 3; ++dy)
                QCOMPARE(image.pixel(x, bottom - dy), rule.rgb());
            QCOMPARE(image.pixel(x, bottom - 5), qRgb(238, 209, 99));
            ++rules;
        }
    }
    // At least the short line, the empty one and two parts of the wrapped one. Without this the
    // test would also pass if the loop had checked nothing.
    QVERIFY2(rules >= 4, qPrintable(QString::number(rules)));
}

void TestMemo::noRulesWhenNotLined()
{
    auto note = shownEditor<NoteEditor>();
    note->setColor(RGB(238, 209, 99));
    note->setText("one\r\ntwo");
    note->setLined(false);
    const QImage image = note->viewport()->grab().toImage();
    const QColor rule = note->lineColor();
    // The same column that rulesUnderEveryVisualLine looks in, from top to bottom, so a rule at
    // any height would be found.
    for (int y = 0; y < image.height(); ++y)
        QVERIFY(image.pixel(image.width() - 4, y) != rule.rgb());
}

// The option the bar paints with (as QScrollBar fills it), to find its groove and thumb.
QStyleOptionSlider barOption(QScrollBar* bar)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    // QScrollBar sets this flag itself when it paints. A style may go by it as well as by the
    // orientation.
    if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    return opt;
}

void TestMemo::scrollBarsOnBlue_data()
{
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("nothing to scroll") << false;
    QTest::newRow("with a thumb") << true;
}

// Both bars on a solid blue track; a thumb, where there is one, drawn as on any other bar.
void TestMemo::scrollBarsOnBlue()
{
    QFETCH(bool, scrolls);
    auto note = shownEditor<NoteEditor>();
    note->setScrollBars(ScrollStyle::Both); // show the horizontal one too
    QByteArray text = "x";
    // 200 lines of 300 letters overflow the small editor both ways, so both bars get a thumb. The
    // single "x" overflows neither way.
    if (scrolls)
        for (int i = 0; i < 200; ++i)
            text += "\r\n" + QByteArray(300, 'w');
    note->setText(text);
    // Lets the pending layout and bar updates run before the ranges and the pictures are read.
    QApplication::processEvents();
    const QColor blue(0, 0, 255);
    for (QScrollBar* bar : { note->verticalScrollBar(), note->horizontalScrollBar() }) {
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->maximum() > bar->minimum(), scrolls);
        const QImage image = bar->grab().toImage();
        const QStyleOptionSlider opt = barOption(bar);
        const QRect groove = bar->style()->subControlRect(
            QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, bar);
        const QRect thumb = bar->style()->subControlRect(
            QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
        // An empty groove would leave both counts at zero and pass without a pixel having been
        // looked at.
        QVERIFY(groove.width() > 4 && groove.height() > 4);
        // Two opposite mistakes are counted: track colour inside the thumb, and anything but blue
        // in the rest of the groove.
        int blueInThumb = 0, notBlueInTrack = 0;
        for (int y = groove.top(); y <= groove.bottom(); ++y)
            for (int x = groove.left(); x <= groove.right(); ++x) {
                const bool isBlue = image.pixelColor(x, y) == blue;
                // The thumb's rectangle counts just where there is something to scroll. Otherwise
                // the whole groove has to be blue, whatever rectangle the style reports.
                if (scrolls && thumb.contains(x, y))
                    blueInThumb += isBlue;
                else if (!scrolls || !thumb.adjusted(-1, -1, 1, 1).contains(x, y)) // its outline

                    notBlueInTrack += !isBlue;
            }
        QVERIFY2(notBlueInTrack == 0, qPrintable(QString::number(notBlueInTrack)));
        QCOMPARE(blueInThumb, 0);
        // The arrows are the style's own, not blue.
        QVERIFY(image.pixelColor(opt.orientation == Qt::Vertical ? QPoint(image.width() / 2, 1)
                                                                 : QPoint(1, image.height() / 2))
            != blue);
    }
}

void TestMemo::selectedTextColor()
{
    auto note = shownEditor<NoteEditor>();
    note->setColor(RGB(238, 209, 99));
    note->setSelectedTextColor(RGB(255, 0, 255));
    QFont f("Liberation Sans");
    f.setPixelSize(24);
    // Large bold letters have solid insides. Smoothed edges mix the colours and do not match the
    // exact colour that is counted.
    f.setBold(true);
    note->setFont(f);
    note->setText("MMMM WWWW");
    const QImage before = note->viewport()->grab().toImage();
    // Selects the four M's and leaves the W's in the normal text colour.
    note->setSelection(0, 4);
    const QImage after = note->viewport()->grab().toImage();
    auto count = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == QColor(255, 0, 255);
        return n;
    };
    // The colour must be absent before the selection, or the count after it would prove nothing.
    QCOMPARE(count(before), 0);
    QVERIFY(count(after) > 50);
}

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
