// Keys and the pointer as the window system delivers them to the whole window: Alt+letters
// nobody answers, choices in an open drop-down, long phrases, the find box, and double-clicks
// on the system-menu icon and on the caption bar of a maximised window.
#include "WindowFixture.h"

#include "controls/ColorButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/FindDialog.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToggleButtons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int F = CaptionWindow::FrameWidth;

// Keys go in as the window system sends them: to the window, which hands them to its focus
// widget or, while a list is open, to that list.
void key(QWindow* window, Qt::Key k, Qt::KeyboardModifiers mods = {})
{
    // Going through the QWindow lets Qt find the receiver. Sent straight to a widget, the key
    // would skip the focus and popup handling that these tests are about.
    QTest::keyClick(window, k, mods);
}
// Sends each character as a press and a release that carry the text but no real key code. That way
// a character without a key of its own, such as a Cyrillic letter, can be typed too.
void typeText(QWindow* window, const QString& text, Qt::KeyboardModifiers mods = {})
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, window, Qt::Key_unknown, c, mods);
        QTest::sendKeyEvent(QTest::Release, window, Qt::Key_unknown, c, mods);
    }
}
// The offscreen platform makes an open list the active window and leaves it so once the list
// has closed; a desktop gives the window back the keyboard, to the window's focus widget, and
// keys sent to the window go there as well.

// Where the drop-down's arrow is: a click there opens the list.
QPoint arrowOf(const QWidget* combo)
{
    // The point lies 6 pixels in from the right edge at half height: a box 146 wide and 22 high is
    // clicked at (140, 11).
    return QPoint(combo->width() - 6, combo->height() / 2);
}

// Counts the close events a window receives.
struct CloseCounter : QObject {
    int closes = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Close) ++closes;
        // Returning false passes the event on, so counting does not hold up the close itself.
        return false;
    }
};

} // namespace

// Tests input along its whole way: events are mostly given to the window's QWindow, and Qt's own
// focus, popup and shortcut handling decides which widget gets them. start() therefore waits for
// the window to become active, and the tests set the focus before they type. Pages are chosen by
// tab index, 0 for List1 and 4 for Main. Results are read from the fields' texts, the caret, the
// beeps counted by the fixture and the files it holds.
class TestWindowInput : public QObject {
    Q_OBJECT

private slots:
    void unansweredAltLetterTypesNothing_data();
    void unansweredAltLetterTypesNothing();
    void altUStillTicksSound();
    void characterWithoutAltIsTyped_data();
    void characterWithoutAltIsTyped();
    void oneDownInOpenPhraseListInsertsOnce();
    void oneDownInOpenTimesListInsertsOnce();
    void longPhraseAddedWhole();
    void longPhraseFromFileInsertedWhole();
    void findBoxTakesOneLineOfTheCodePage_data();
    void findBoxTakesOneLineOfTheCodePage();
    void unansweredAltLetterInFindBoxTypesNothing();
    void iconDoubleClickCloses();
    void captionDoubleClickFoldsMaximised();

private:
    // The first line of the settings is the workspace's text size. A second line, where a test
    // gives one, is what must be typed into Passwud to open the lock.
    Tmainvesk* start(WindowFixture& f, const QByteArray& settings = "14\r\n");
    void clickTab(Tmainvesk* w, int index)
    {
        // The cast is unchecked and relies on tabBar() being a QTabBar. The index must be that of
        // an existing tab, as the click goes to the middle of its rectangle.
        auto* bar = static_cast<QTabBar*>(w->Pager->tabBar());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }
    // The find box opened from List1 with the mouse, with the keyboard in its text; none if the
    // box never comes or never takes the keyboard.
    QLineEdit* openFindBox(Tmainvesk* w)
    {
        clickTab(w, 0);
        QTest::mouseClick(w->Searcher, Qt::LeftButton);
        auto* box = w->FindDialog1->findChild<QLineEdit*>(QStringLiteral("findText"));
        // The box is tested first, so a missing field gives none at once instead of waiting out
        // qWaitFor's 5 seconds. Being visible is not enough, because the keys that follow go to
        // whichever widget has the focus.
        const bool ready = box && QTest::qWaitFor([&] {
            return w->FindDialog1->isVisible() && QApplication::focusWidget() == box;
        });
        return ready ? box : nullptr;
    }
};

Tmainvesk* TestWindowInput::start(WindowFixture& f, const QByteArray& settings)
{
    // The settings have to be in place before f.start(), since the window takes them over as it
    // starts.
    f.putSettingsText(settings);
    Tmainvesk* w = f.start();
    w->activateWindow();
    // A window that does not become active only gives a warning here; the test goes on, and its
    // own checks decide.
    if (!QTest::qWaitForWindowActive(w)) qWarning("window not active");
    return w;
}

void TestWindowInput::unansweredAltLetterTypesNothing_data()
{
    // Each row names a page, a field on it by object name, the text the field holds beforehand and
    // a letter that no enabled control on that page answers.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed"); // before the Alt+letter
    QTest::addColumn<int>("letter");
    // "&F" is disabled on Main, and so are the stamp buttons; List1 has no "E&xit".
    QTest::newRow("Alt+F in Passwud") << 4 << "Passwud"
                                      << "secret" << int(Qt::Key_F);
    QTest::newRow("Alt+D in ed") << 4 << "ed"
                                 << "" << int(Qt::Key_D);
    QTest::newRow("Alt+M in ed") << 4 << "ed"
                                 << "ab" << int(Qt::Key_M);
    QTest::newRow("Alt+C in ed") << 4 << "ed"
                                 << "" << int(Qt::Key_C);
    QTest::newRow("Alt+T in ed") << 4 << "ed"
                                 << "" << int(Qt::Key_T);
    QTest::newRow("Alt+X in ListLMD") << 0 << "ListLMD"
                                      << "note" << int(Qt::Key_X);
}

// Opens the lock, brings the row's field to its starting text and presses Alt with the letter. The
// text, the page and the lock must stay as they were, with one beep as the answer.
void TestWindowInput::unansweredAltLetterTypesNothing()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(int, letter);
    WindowFixture f;
    Tmainvesk* w = start(f, "14\r\nsecret");
    QWindow* win = w->windowHandle();
    w->Passwud->setFocus();
    typeText(win, QStringLiteral("secret"));
    QVERIFY(w->LockOpen());
    // The window starts on Main, index 4, so just the rows for other pages need a click on a tab.
    if (page != 4) clickTab(w, page);
    QCOMPARE(w->Pager->pageIndex(), page);
    auto* target = w->findChild<QWidget*>(control);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // Reads either kind of field. Whatever is not a QLineEdit is taken to be a Memo without a
    // check, so a new row must name one of these two. The Memo holds bytes, hence the conversion
    // from Latin-1.
    auto textOf = [&] {
        if (auto* e = qobject_cast<QLineEdit*>(target)) return e->text();
        return QString::fromLatin1(static_cast<Memo*>(target)->text());
    };
    // Passwud already holds "secret" from opening the lock; typing it again would double it.
    if (control != QLatin1String("Passwud")) typeText(win, typed);
    QCOMPARE(textOf(), typed);
    const int beepsBefore = f.env.beeps;
    key(win, Qt::Key(letter), Qt::AltModifier);
    QCOMPARE(textOf(), typed);
    // Exactly one more beep: the letter is refused once, not a second time on its way from the
    // field to the window.
    QCOMPARE(f.env.beeps, beepsBefore + 1);
    QCOMPARE(w->Pager->pageIndex(), page);
    QVERIFY(w->LockOpen());
    // The key release that follows is left alone, and typing goes on as before.
    typeText(win, QStringLiteral("z"));
    QCOMPARE(textOf(), typed + QLatin1Char('z'));
    QCOMPARE(f.env.beeps, beepsBefore + 1);
}

void TestWindowInput::altUStillTicksSound()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    w->ed->setFocus();
    QTRY_VERIFY(w->ed->hasFocus());
    // The box must start unticked, or the check after Alt+U would prove nothing.
    QVERIFY(!w->Scheck->isChecked());
    key(w->windowHandle(), Qt::Key_U, Qt::AltModifier);
    QTRY_VERIFY(w->Scheck->isChecked()); // a mnemonic clicks after a short animation
    QVERIFY(w->ed->text().isEmpty());
    // A letter that a control answers gives no beep.
    QCOMPARE(f.env.beeps, 0);
}

void TestWindowInput::characterWithoutAltIsTyped_data()
{
    QTest::addColumn<int>("modifiers");
    // AltGr+Q on a German layout: the character, with no Alt.
    QTest::newRow("no modifier") << int(Qt::NoModifier);
    QTest::newRow("group switch") << int(Qt::GroupSwitchModifier);
}

void TestWindowInput::characterWithoutAltIsTyped()
{
    QFETCH(int, modifiers);
    WindowFixture f;
    Tmainvesk* w = start(f);
    w->ed->setFocus();
    QTRY_VERIFY(w->ed->hasFocus());
    // Neither modifier of the rows is Alt, so the character must reach the field as plain text and
    // not be refused as an unanswered shortcut.
    QTest::sendKeyEvent(QTest::Click, w->windowHandle(), Qt::Key_At, QStringLiteral("@"),
        Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w->ed->text(), QStringLiteral("@"));
    QCOMPARE(f.env.beeps, 0);
}

void TestWindowInput::oneDownInOpenPhraseListInsertsOnce()
{
    WindowFixture f;
    f.putList(0, "first\r\nsecond");
    // With nothing chosen yet, one Down takes the first entry of the list. That is "alpha",
    // although the file begins with "beta".
    f.env.putFile(QStringLiteral("conf.qzt"), "beta\r\nalpha\r\ndelta\r\n");
    Tmainvesk* w = start(f);
    QWindow* win = w->windowHandle();
    clickTab(w, 0);
    // Puts the caret at the very start, where the phrase is to go in.
    w->ListLMD->setSelection(0, 0);
    QTest::mouseClick(w->Combo, Qt::LeftButton, {}, arrowOf(w->Combo));
    QTRY_VERIFY(w->Combo->view()->isVisible());
    key(win, Qt::Key_Down);
    // The phrase goes in at the caret with one blank after it, and once only, although the key
    // passes through both the open list and the drop-down.
    QCOMPARE(w->ListLMD->text(), QByteArray("alpha first\r\nsecond"));
    QTRY_VERIFY(!w->Combo->view()->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
    // The keyboard has to go back to the memo, or the next letter would land in the drop-down.
    QTRY_COMPARE(w->focusWidget(), w->ListLMD);
    typeText(win, QStringLiteral("x"));
    QCOMPARE(w->ListLMD->text(), QByteArray("alpha xfirst\r\nsecond"));
    // The same key now belongs to the memo: it moves the caret and must not choose the next
    // phrase.
    key(win, Qt::Key_Down);
    QCOMPARE(w->ListLMD->text(), QByteArray("alpha xfirst\r\nsecond"));
    // After "alpha x" the caret stood at 7. "alpha xfirst" has 12 characters and its line break 2,
    // so the second line starts at 14.
    QVERIFY(w->ListLMD->selStart() > 7); // on the second line now
    QCOMPARE(w->Combo->currentText(), QStringLiteral("alpha"));
}

void TestWindowInput::oneDownInOpenTimesListInsertsOnce()
{
    WindowFixture f;
    f.putList(0, "first\r\nsecond");
    Tmainvesk* w = start(f);
    QWindow* win = w->windowHandle();
    clickTab(w, 0);
    // The click on tms brings up the drop-down of times, which must be visible before its arrow
    // can be clicked.
    QTest::mouseClick(w->tms, Qt::LeftButton);
    QVERIFY(w->timescbo->isVisible());
    w->ListLMD->setSelection(0, 0);
    QTest::mouseClick(w->timescbo, Qt::LeftButton, {}, arrowOf(w->timescbo));
    QTRY_VERIFY(w->timescbo->view()->isVisible());
    key(win, Qt::Key_Down);
    QCOMPARE(w->ListLMD->text(), QByteArray("06.00am first\r\nsecond"));
    QTRY_VERIFY(!w->timescbo->view()->isVisible());
    QVERIFY(w->timescbo->isVisible()); // the drop-down itself stays shown
    QTRY_COMPARE(w->focusWidget(), w->ListLMD);
    typeText(win, QStringLiteral("y"));
    QCOMPARE(w->ListLMD->text(), QByteArray("06.00am yfirst\r\nsecond"));
    key(win, Qt::Key_Down);
    QCOMPARE(w->ListLMD->text(), QByteArray("06.00am yfirst\r\nsecond"));
    // "06.00am " is 8 characters and the "y" the ninth, so any caret beyond 9 has moved on from
    // where typing left it.
    QVERIFY(w->ListLMD->selStart() > 9);
}

void TestWindowInput::longPhraseAddedWhole()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    QWindow* win = w->windowHandle();
    // 40000 characters are more than the 32767 that a QLineEdit takes by default. The different
    // last character shows that the end is kept, not just the length.
    QString line(40000, QLatin1Char('w'));
    line[39999] = QLatin1Char('!');
    QApplication::clipboard()->setText(line);
    w->ed->setFocus();
    QTRY_VERIFY(w->ed->hasFocus());
    key(win, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->ed->text().size(), 40000);
    // The click on mover adds the text of ed to the phrases, where it must arrive uncut.
    QTest::mouseClick(w->mover, Qt::LeftButton);
    QCOMPARE(w->Combo->items(), QStringList { line });
    clickTab(w, 0);
    w->Combo->setFocus();
    QTRY_VERIFY(w->Combo->hasFocus());
    key(win, Qt::Key_Down);
    QCOMPARE(w->ListLMD->text(), line.toLatin1() + ' ');
}

void TestWindowInput::longPhraseFromFileInsertedWhole()
{
    WindowFixture f;
    QByteArray phrase(200000, 'p');
    // The first and last bytes differ from the rest, so a cut at either end shows. This phrase
    // comes from the file and does not pass through the edit field.
    phrase[0] = 'A';
    phrase[199999] = 'Z';
    f.env.putFile(QStringLiteral("conf.qzt"), phrase + "\r\n");
    Tmainvesk* w = start(f);
    clickTab(w, 0);
    w->Combo->setFocus();
    QTRY_VERIFY(w->Combo->hasFocus());
    key(w->windowHandle(), Qt::Key_Down);
    QCOMPARE(w->ListLMD->text(), phrase + ' ');
    f.close();
    // Closing writes the phrases back, and the long one must come out byte for byte as it was
    // read.
    QCOMPARE(f.env.fileBytes(QStringLiteral("conf.qzt")), phrase + "\r\n");
}

void TestWindowInput::findBoxTakesOneLineOfTheCodePage_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("hit");
    // Just the first line of the paste is kept. Positions count both bytes of a line break: "ab
    // tw" and its break take 7, "ab " 3 more, so "two" starts at 10. The "tw" in the first line is
    // no hit.
    QTest::newRow("two-line paste") << QByteArray("ab tw\r\nab two\r\nab") << "two\nab"
                                    << ""
                                    << "two" << 10;
    QTest::newRow("outside the code page")
        << QByteArray("a?b") << "" << QString::fromUtf8("\u0436") << "?" << 1;
}

void TestWindowInput::findBoxTakesOneLineOfTheCodePage()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, hit);
    WindowFixture f;
    f.putList(0, list);
    Tmainvesk* w = start(f);
    QLineEdit* box = openFindBox(w);
    QVERIFY(box);
    // The find box is a window of its own, so its keys must go to its own handle and not to the
    // main window's.
    QWindow* dialog = w->FindDialog1->windowHandle();
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        key(dialog, Qt::Key_V, Qt::ControlModifier);
    }
    typeText(dialog, typed);
    QCOMPARE(box->text(), shown);
    QTest::mouseClick(
        w->FindDialog1->findChild<QPushButton*>(QStringLiteral("findNext")), Qt::LeftButton);
    // The hit is selected in Mem, even though the search was started from the List1 page.
    QCOMPARE(w->Mem->selStart(), hit);
    QCOMPARE(w->Mem->selLength(), int(shown.size()));
}

void TestWindowInput::unansweredAltLetterInFindBoxTypesNothing()
{
    WindowFixture f;
    f.putList(0, "xx ab");
    Tmainvesk* w = start(f);
    QLineEdit* box = openFindBox(w);
    QVERIFY(box);
    QWindow* dialog = w->FindDialog1->windowHandle();
    typeText(dialog, QStringLiteral("ab"));
    const int beepsBefore = f.env.beeps;
    // No mnemonic of the dialog has "x"; "Match &case" is disabled.
    for (Qt::Key k : { Qt::Key_X, Qt::Key_C })
        key(dialog, k, Qt::AltModifier);
    QCOMPARE(box->text(), QStringLiteral("ab"));
    QCOMPARE(f.env.beeps, beepsBefore + 2);
    // Nothing is selected yet, so neither refused letter has started a search.
    QCOMPARE(w->Mem->selLength(), 0);
    // "&Find Next" still answers its Alt+F.
    key(dialog, Qt::Key_F, Qt::AltModifier);
    // In "xx ab" the text "ab" starts at 3, after two letters and a blank.
    QTRY_COMPARE(w->Mem->selStart(), 3); // a mnemonic clicks after a moment
    QCOMPARE(w->Mem->selLength(), 2);
    QCOMPARE(box->text(), QStringLiteral("ab"));
    QCOMPARE(f.env.beeps, beepsBefore + 2);
}

void TestWindowInput::iconDoubleClickCloses()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    CloseCounter counter;
    w->installEventFilter(&counter);
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, w->iconRect().center());
    QTRY_VERIFY(!w->isVisible());
    QVERIFY(!w->systemMenu()->isVisible());
    // The double-click consists of two presses on the icon but must close the window once.
    QCOMPARE(counter.closes, 1);
    w->removeEventFilter(&counter);
    // Forgets earlier writes, so the five names counted below come from f.close() alone.
    f.env.writtenNames.clear();
    f.close(); // as the program does once its window has closed
    QCOMPARE(f.env.writtenNames.size(), 5);
}

void TestWindowInput::captionDoubleClickFoldsMaximised()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    w->toggleMaximised();
    // Waits for the widget and its QWindow to agree, since the window's state may arrive later
    // than the widget's.
    QTRY_VERIFY(w->isMaximized() && w->windowHandle()->windowStates() == Qt::WindowMaximized);
    const QRect maximised = w->geometry();
    // The test needs a screen tall enough: unless the maximised window is above 400 high,
    // unfolding would not bring back the page title at the end.
    QVERIFY(maximised.height() > 400);
    // Halfway across the window and 12 pixels below the top frame, which puts the click on the
    // caption bar.
    const QPoint caption(w->width() / 2, F + 12);
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, caption);
    QTRY_VERIFY(w->height() < 100);
    QVERIFY(!w->isMaximized());
    QVERIFY(w->Timer2->isActive());
    // The test sets no date of its own, so the weekday is taken from the SHOWDAY label.
    QVERIFY(w->caption().startsWith(
        QStringLiteral("Scrivlet <> Main ") + w->SHOWDAY->caption() + QLatin1Char(' ')));
    // Leaves time for late window-state events, which must not bring the maximised height back.
    QTest::qWait(50);
    QVERIFY(w->height() < 100);
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, caption);
    // Unfolding gives the height of the maximised window, not the one it had before it was
    // maximised.
    QCOMPARE(w->height(), maximised.height());
    QCOMPARE(w->caption(), QStringLiteral("Scrivlet <> Main"));
    QVERIFY(!w->Timer2->isActive());
}

QTEST_MAIN(TestWindowInput)
#include "tst_windowinput.moc"
