// The tab row, the password lock and the page stepping buttons, driven by real clicks and keys.
#include "WindowFixture.h"

#include "app/core/NoteFiles.h"
#include "controls/ColorButton.h"
#include "platform/system/WaveList.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/ToggleButtons.h"
#include "platform/widgets/UpDown.h"

#include <QTabBar>
#include <QTest>

// Drives the window with real mouse clicks and key presses, then checks the page shown, the title,
// which controls are enabled and which sounds were played. Pages 0 to 2 are the lists, 3 is
// Configure and 4 is Main, where the window opens. Each test builds its own fixture, gets a window
// from startWith and moves either by clickTab or by the stepping buttons foretab and backtab. The
// two ways of moving leave different titles and control states, so they are tested apart. Sounds
// collect in the fixture's playedWaves, which tests clear when earlier moves must not count.
class TestPages : public QObject {
    Q_OBJECT

private slots:
    void openLockWithoutPassword();
    void anyCharacterClosesEmptyLock();
    void storedPasswordMismatches_data();
    void storedPasswordMismatches();
    void passOverridesStoredPassword();
    void closedLockReturnsToMain();
    void mainTabWithOpenLockSounds();
    void configureRow();
    void listRowLeavesCalendarShown();
    void list3Row_data();
    void list3Row();
    void forwardSteps();
    void backwardSteps();
    void stepsKeepDeleteAndCalendar();
    void stepsDoNothingWhileLocked();
    void tabTitleAfterStepHasNoBlank();
    void verifierPasswordOpens();
    void ownerDrawnTabs();
    void altKeysStep();
    void firstButtonInOrderAnswers();

private:
    // The default settings have a first line and nothing after it, so no password is stored. Tests
    // that need one append it as the second line.
    Tmainvesk* startWith(WindowFixture& f, const QByteArray& settings = QByteArray("14\r\n"));
    void clickTab(Tmainvesk* w, int index);
    void typeInto(QWidget* field, const QString& text);
    int cues(WindowFixture& f, int cue) const;
};

Tmainvesk* TestPages::startWith(WindowFixture& f, const QByteArray& settings)
{
    // The settings have to be in place before the window starts.
    f.putSettingsText(settings);
    Tmainvesk* w = f.start();
    w->activateWindow();
    QTest::qWaitForWindowActive(w);
    w->Scheck->setChecked(true);
    // Cleared last, so that nothing played during start-up is counted by a test.
    f.env.playedWaves.clear();
    return w;
}

void TestPages::clickTab(Tmainvesk* w, int index)
{
    // The index must be that of an existing tab: for any other, tabRect gives an empty rectangle
    // and the click misses the tab meant.
    auto* bar = static_cast<QTabBar*>(w->Pager->tabBar());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void TestPages::typeInto(QWidget* field, const QString& text)
{
    // Typing adds to what the field already holds; a caller that wants to replace the text selects
    // it first.
    field->setFocus();
    QTest::keyClicks(field, text);
}

int TestPages::cues(WindowFixture& f, int cue) const
{
    // Counts by value, so the result is how often the sound stored at this place in mywave was
    // played.
    return int(f.env.playedWaves.count(f.window()->mywave->item(cue)));
}

void TestPages::openLockWithoutPassword()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    // Disabled at the start, so finding it enabled further down proves that the tab change did it.
    QVERIFY(!w->dater->isEnabled());
    clickTab(w, 1);
    QCOMPARE(w->Pager->pageIndex(), 1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> List2"));
    QCOMPARE(cues(f, 0), 1);
    // Together with the count of cue 0 this shows that no other sound was played.
    QCOMPARE(f.env.playedWaves.size(), 1);
    for (QWidget* b : std::initializer_list<QWidget*> {
             w->dater, w->EXITER, w->cal, w->tms, w->SHOWDAY, w->Searcher, w->foretab, w->backtab })
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(!w->sorter->isEnabled());
    QVERIFY(!w->del->isEnabled());
    // Polls, because the focus may arrive only after further events are handled.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Code));
}

void TestPages::anyCharacterClosesEmptyLock()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    // With no password stored only an empty entry matches, so a single character is enough to
    // refuse the click.
    typeInto(w->Passwud, QStringLiteral("a"));
    clickTab(w, 0);
    QCOMPARE(w->Pager->pageIndex(), 4);
    QCOMPARE(f.env.playedWaves.size(), 0);
    // Removes the one character typed, which makes the entry empty and the lock open again.
    QTest::keyClick(w->Passwud, Qt::Key_Backspace);
    clickTab(w, 0);
    QCOMPARE(w->Pager->pageIndex(), 0);
}

void TestPages::storedPasswordMismatches_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("opens");
    // The comparison is exact: neither case nor a trailing blank is forgiven, and an empty entry
    // does not open a lock that has a stored password.
    QTest::newRow("equal") << "Secret" << true;
    QTest::newRow("case") << "secret" << false;
    QTest::newRow("trailing blank") << "Secret " << false;
    QTest::newRow("empty") << "" << false;
}

void TestPages::storedPasswordMismatches()
{
    QFETCH(QString, entry);
    QFETCH(bool, opens);
    WindowFixture f;
    Tmainvesk* w = startWith(f, "14\r\nSecret");
    typeInto(w->Passwud, entry);
    clickTab(w, 2);
    // A refused click ends on page 4, whichever tab was clicked.
    QCOMPARE(w->Pager->pageIndex(), opens ? 2 : 4);
}

void TestPages::passOverridesStoredPassword()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f, "14\r\nabc");
    typeInto(w->Passwud, QStringLiteral("abc"));
    clickTab(w, 3);
    QCOMPARE(w->Pager->pageIndex(), 3);
    // Text in this field takes the place of the stored password at once, while Passwud still holds
    // the old entry "abc".
    typeInto(w->pass, QStringLiteral("new"));
    QCOMPARE(w->pass->displayText(), QStringLiteral("***"));
    clickTab(w, 0); // "abc" no longer opens
    QCOMPARE(w->Pager->pageIndex(), 4);
    w->Passwud->selectAll();
    typeInto(w->Passwud, QStringLiteral("new"));
    clickTab(w, 3);
    QCOMPARE(w->Pager->pageIndex(), 3);
    w->pass->clear(); // the stored password counts again
    clickTab(w, 0);
    QCOMPARE(w->Pager->pageIndex(), 4);
}

void TestPages::closedLockReturnsToMain()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f, "14\r\npw");
    // Both are enabled by hand, so that the checks at the end show that the refused click disabled
    // them.
    w->Searcher->setEnabled(true);
    w->sorter->setEnabled(true);
    // Boxes are compared with the count before the click, so any shown during start-up do not
    // matter.
    const qsizetype boxes = f.env.boxes.size();
    clickTab(w, 1);
    QCOMPARE(w->Pager->pageIndex(), 4);
    // The tab row must go back as well as the page, or the highlighted tab would disagree with
    // what is shown.
    QCOMPARE(static_cast<QTabBar*>(w->Pager->tabBar())->currentIndex(), 4);
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> Main"));
    QVERIFY(f.env.playedWaves.isEmpty());
    QCOMPARE(f.env.boxes.size(), boxes);
    QVERIFY(!w->Searcher->isEnabled());
    QVERIFY(!w->sorter->isEnabled());
    QVERIFY(!w->Code->hasFocus());
}

void TestPages::mainTabWithOpenLockSounds()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    clickTab(w, 3);
    clickTab(w, 4);
    // One cue for each of the two clicks: going to Main with the lock open is an ordinary change,
    // while a refused click is silent.
    QCOMPARE(cues(f, 0), 2);
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> Main"));
    QVERIFY(!w->foretab->isEnabled());
    QVERIFY(w->backtab->isEnabled());
    QVERIFY(!w->Searcher->isEnabled());
    QVERIFY(!w->del->isEnabled());
}

void TestPages::configureRow()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    // Shown by hand first, since the checks that they are hidden would otherwise prove nothing.
    w->pindle->show();
    w->timescbo->show();
    clickTab(w, 3);
    QVERIFY(w->del->isEnabled());
    QVERIFY(w->sorter->isEnabled());
    QVERIFY(w->Searcher->isEnabled());
    QVERIFY(!w->tms->isEnabled());
    QVERIFY(!w->dater->isEnabled());
    QVERIFY(w->Wrap->isVisible());
    QVERIFY(!w->pindle->isVisible());
    QVERIFY(!w->timescbo->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Mem));
}

void TestPages::listRowLeavesCalendarShown()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    clickTab(w, 3);
    // Shown only after the change to Configure, because that change hides them both.
    w->pindle->show();
    w->timescbo->show();
    clickTab(w, 0);
    QVERIFY(!w->Wrap->isVisible());
    QVERIFY(w->pindle->isVisible());
    QVERIFY(w->timescbo->isVisible());
    // Page 0 has no page before it, so only the forward button stays enabled.
    QVERIFY(!w->backtab->isEnabled());
    QVERIFY(w->foretab->isEnabled());
}

// A tab change to List3 enables both stepping buttons and focuses its editor, from whichever
// page it comes (the one that was disabled there included).
void TestPages::list3Row_data()
{
    QTest::addColumn<int>("from");
    QTest::newRow("from Main") << 4;
    QTest::newRow("from List1") << 0;
    QTest::newRow("from Configure") << 3;
}

void TestPages::list3Row()
{
    QFETCH(int, from);
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    // The window already opens on page 4, so the Main row needs no click.
    if (from != 4) clickTab(w, from);
    QCOMPARE(w->Pager->pageIndex(), from);
    clickTab(w, 2);
    QCOMPARE(w->Pager->pageIndex(), 2);
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> List3"));
    QVERIFY(w->foretab->isEnabled());
    QVERIFY(w->backtab->isEnabled());
    QVERIFY(w->tms->isEnabled());
    QVERIFY(!w->del->isEnabled());
    QVERIFY(!w->Wrap->isVisible());
    // Compared without polling: the editor must have the focus as soon as the click returns.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->third));
}

void TestPages::forwardSteps()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    clickTab(w, 0);
    // Drops the cue of the tab click, leaving exactly one per step to be counted.
    f.env.playedWaves.clear();
    // Steps write "List 2" with a blank, where a tab change writes "List2".
    const QStringList titles = { "Scrivlet <> List 2", "Scrivlet <> List 3",
        "Scrivlet <> Configure", "Scrivlet <> Main" };
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(w->foretab, Qt::LeftButton);
        QCOMPARE(w->Pager->pageIndex(), i + 1);
        QCOMPARE(w->windowTitle(), titles[i]);
        QVERIFY(w->backtab->isEnabled());
    }
    QVERIFY(!w->foretab->isEnabled());
    QCOMPARE(cues(f, 0), 4);
    QCOMPARE(f.env.playedWaves.size(), 4);
    // The third step passed through Configure, so the step to Main must have hidden this again.
    QVERIFY(!w->Wrap->isVisible());
    QVERIFY(!w->dater->isEnabled());
}

void TestPages::backwardSteps()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    const QStringList titles = { "Scrivlet <> Configure", "Scrivlet <> List 3",
        "Scrivlet <> List 2", "Scrivlet <> List 1" };
    // Shown for the first step only, which lands on page 3; the next three land on 2, 1 and 0.
    const bool wrapShown[] = { true, false, false, false };
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(w->backtab, Qt::LeftButton);
        QCOMPARE(w->Pager->pageIndex(), 3 - i);
        QCOMPARE(w->windowTitle(), titles[i]);
        QVERIFY(w->foretab->isEnabled());
        QCOMPARE(w->Wrap->isVisible(), wrapShown[i]);
    }
    QVERIFY(!w->backtab->isEnabled());
    // No clearing was needed here, as no tab has been clicked since startWith emptied the list.
    QCOMPARE(cues(f, 0), 4);
    QVERIFY(w->dater->isEnabled());
    QVERIFY(w->Searcher->isEnabled());
    QVERIFY(!w->sorter->isEnabled());
}

void TestPages::stepsKeepDeleteAndCalendar()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    clickTab(w, 2);
    w->pindle->show();
    w->timescbo->show();
    QTest::mouseClick(w->foretab, Qt::LeftButton); // List3 -> Configure
    QCOMPARE(w->Pager->pageIndex(), 3);
    // Still disabled from List3: a step to Configure leaves this button as it was, and does not
    // hide the calendar controls either.
    QVERIFY(!w->del->isEnabled());
    QVERIFY(w->pindle->isVisible());
    QVERIFY(w->timescbo->isVisible());
    QVERIFY(w->sorter->isEnabled());
    // Goes to List3 and back, because clicking the tab that is already current would not change
    // the page.
    clickTab(w, 3 - 1);
    clickTab(w, 3); // a tab change enables D&elete
    QVERIFY(w->del->isEnabled());
    QTest::mouseClick(w->foretab, Qt::LeftButton); // Configure -> Main
    QCOMPARE(w->Pager->pageIndex(), 4);
    // A step to Main keeps it enabled, whereas a tab change to Main disables it.
    QVERIFY(w->del->isEnabled());
}

void TestPages::stepsDoNothingWhileLocked()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    clickTab(w, 3);
    // Passwud is empty, so a new password here closes the lock while Configure is still shown.
    typeInto(w->pass, QStringLiteral("fresh"));
    f.env.playedWaves.clear();
    const QString title = w->windowTitle();
    QTest::mouseClick(w->foretab, Qt::LeftButton);
    QTest::mouseClick(w->backtab, Qt::LeftButton);
    // Unlike a refused tab click, a refused step stays on the page and keeps the title.
    QCOMPARE(w->Pager->pageIndex(), 3);
    QCOMPARE(w->windowTitle(), title);
    QVERIFY(f.env.playedWaves.isEmpty());
}

void TestPages::tabTitleAfterStepHasNoBlank()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    // Three steps back from page 4 reach page 1, leaving a title with the blank in it.
    QTest::mouseClick(w->backtab, Qt::LeftButton);
    QTest::mouseClick(w->backtab, Qt::LeftButton);
    QTest::mouseClick(w->backtab, Qt::LeftButton);
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> List 2"));
    clickTab(w, 0);
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> List1"));
}

void TestPages::verifierPasswordOpens()
{
    // Set before the verifier is made, so that making it costs as little as possible.
    NoteFiles::setPasswordCost(NoteFiles::cheapestCost());
    WindowFixture f;
    // The second line holds a verifier instead of the password itself, yet the typed password must
    // still open the lock.
    Tmainvesk* w = startWith(f, "14\r\n" + NoteFiles::makeVerifier("open sesame"));
    typeInto(w->Passwud, QStringLiteral("open sesame"));
    clickTab(w, 0);
    QCOMPARE(w->Pager->pageIndex(), 0);
    clickTab(w, 4);
    // Leaves "open sesam", which must be checked afresh and refused.
    QTest::keyClick(w->Passwud, Qt::Key_Backspace);
    clickTab(w, 0);
    QCOMPARE(w->Pager->pageIndex(), 4); // the cached answer was dropped with the change
}

void TestPages::ownerDrawnTabs()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    auto* bar = static_cast<QTabBar*>(w->Pager->tabBar());
    const QImage img = bar->grab().toImage();
    const QColor windowColour = toQColor(w->color());
    // Pins the actual colour, so the pixel checks below cannot pass against some other background.
    QCOMPARE(windowColour, QColor(220, 212, 166));
    for (int i = 0; i < 5; ++i) {
        const QRect r = bar->tabRect(i);
        // The caption's cell starts at (+5, +3) and is filled with the window colour.
        const QColor c = img.pixelColor(r.left() + 5, r.top() + 3);
        QVERIFY2(c == windowColour, qPrintable(QStringLiteral("tab %1: %2").arg(i).arg(c.name())));
        // Some ink of the caption lies in the cell.
        bool ink = false;
        // Searches 35 by 22 pixels and stops at the first dark one. The background's lightness is
        // 193, so the limit of 100 ignores faint edges of the letters.
        for (int x = r.left() + 5; x < r.left() + 40 && !ink; ++x)
            for (int y = r.top() + 3; y < r.top() + 25 && !ink; ++y)
                ink = img.pixelColor(x, y) != windowColour
                    && img.pixelColor(x, y).lightness() < 100;
        QVERIFY2(ink, qPrintable(QStringLiteral("no caption ink on tab %1").arg(i)));
    }
    // Each page's background took the window colour once its tab was drawn.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(w->Pager->pageColor(i), windowColour);
}

void TestPages::altKeysStep()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    clickTab(w, 0);
    // Keys go to the focused widget as a user's would, or to the window if nothing has the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    QTest::keyClick(target, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(w->Pager->pageIndex(), 1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> List 2"));
    // Looked up again, since the step may have moved the focus.
    target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    QTest::keyClick(target, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(w->Pager->pageIndex(), 0);
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> List 1"));
    // One cue for the tab click and one for each of the two key steps.
    QCOMPARE(cues(f, 0), 3);
}

void TestPages::firstButtonInOrderAnswers()
{
    WindowFixture f;
    Tmainvesk* w = startWith(f);
    clickTab(w, 3);
    // Out of order on purpose, so that sorted text proves which button answered.
    w->Mem->setText("b\r\na");
    // The change to Configure disabled this button; enabled again, it competes for Alt+T.
    w->tms->setEnabled(true);
    QVERIFY(w->sorter->isEnabled());
    QTest::keyClick(w->Mem, Qt::Key_T, Qt::AltModifier); // "Sor&t" comes before "&T"
    // The sorted text ends with a line break although the text put in had none.
    QCOMPARE(w->Mem->text(), QByteArray("a\r\nb\r\n"));
    QVERIFY(!w->timescbo->isVisible());
}

// Real widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestPages)
#include "tst_pages.moc"
