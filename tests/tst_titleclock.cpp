// The resize handler's title rule and the two clocks, with the injected clock and locale.
#include "WindowFixture.h"

#include "controls/ALStatusBar.h"
#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "platform/system/WaveList.h"
#include "platform/widgets/CaptionWindow.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/ToggleButtons.h"
#include "platform/widgets/UpDown.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QTimer>

// Drives the whole window through size changes, caption double-clicks and clock ticks, and checks
// the title, the status panel, the timers and the waves played. A size change below 100 pixels
// high starts Timer2 and the clock title, one above 400 stops it and writes the plain page title,
// and one in between leaves both as they are. Time comes from the fixture's m_now, so the clock
// texts can be compared exactly. Ticks are mostly made by calling Timer2Timer() directly after
// moving that clock, without waiting for the real timer.
class TestTitleClock : public QObject {
    Q_OBJECT

private slots:
    void firstResizeWritesMainTitle();
    void heights_data();
    void heights();
    void everySizeChangeRepeatsItsBranch();
    void clockTitleExample();
    void timer2TickReplacesStepTitle();
    void timer1WritesSpaceAndTime();
    void afterMidnightKeepsStartDay();
    void pageTitleFromIndexNotFromTitle();
    void foldAndUnfoldByCaptionDoubleClick();
    void dragTo90ThenFold();
    void unfoldToMiddleHeightKeepsClock();

private:
    Tmainvesk* startOnWednesday(WindowFixture& f);
};

Tmainvesk* TestTitleClock::startOnWednesday(WindowFixture& f)
{
    // The time is set before the window starts, because the weekday in the clock title stays that
    // of the start. 23 December 2026 is a Wednesday.
    f.env.m_now = QDateTime(QDate(2026, 12, 23), QTime(20, 45, 8));
    Tmainvesk* w = f.start();
    w->Scheck->setChecked(true);
    // Whatever the start and the tick in Scheck have recorded is dropped here, so the tests count
    // from zero.
    f.env.playedWaves.clear();
    return w;
}

void TestTitleClock::firstResizeWritesMainTitle()
{
    WindowFixture f;
    Tmainvesk* w = f.start();
    // The window opens 724 high, above 400, so its first size change writes the page title and
    // leaves Timer2 off.
    QCOMPARE(w->PageTitle, QStringLiteral("Scrivlet <> Main"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> Main"));
    QVERIFY(!w->Timer2->isActive());
    QVERIFY(w->Timer1->isActive());
    QCOMPARE(w->Timer1->interval(), 1000);
    // A coarse Qt timer may be off by 5 percent, which is 50 ms on this interval.
    QCOMPARE(w->Timer1->timerType(), Qt::PreciseTimer);
    QCOMPARE(w->stat->panelText(2), QString()); // empty until Timer1's first tick
}

void TestTitleClock::heights_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<bool>("pageTitle");
    // The rows sit on both sides of the two limits: 99 is the last height with the clock, 401 the
    // first with the page title, and 100 and 400 both belong to the middle range.
    QTest::newRow("99") << 99 << true << false;
    QTest::newRow("100") << 100 << false << false;
    QTest::newRow("400") << 400 << false << false;
    QTest::newRow("401") << 401 << false << true;
}

void TestTitleClock::heights()
{
    QFETCH(int, height);
    QFETCH(bool, clock);
    QFETCH(bool, pageTitle);
    WindowFixture f;
    Tmainvesk* w = startOnWednesday(f);
    // The marker shows whether the size change writes a title at all: in the middle range it must
    // still be there afterwards.
    w->setCaption(QStringLiteral("marker"));
    w->setOuterHeight(height);
    QCOMPARE(w->height(), height);
    QCOMPARE(w->Timer2->isActive(), clock);
    if (clock)
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("Scrivlet <> Main Wednesday ")));
    else
        QCOMPARE(w->windowTitle(),
            pageTitle ? QStringLiteral("Scrivlet <> Main") : QStringLiteral("marker"));
    // Both outer branches play one wave; the middle range plays none.
    QCOMPARE(f.env.playedWaves.size(), (clock || pageTitle) ? 1 : 0);
}

void TestTitleClock::everySizeChangeRepeatsItsBranch()
{
    WindowFixture f;
    Tmainvesk* w = startOnWednesday(f);
    w->setOuterHeight(90);
    // The height stays 90 and the width alone changes, yet each step runs the clock branch again.
    // With the first change from 724 to 90 that makes three waves.
    w->setOuterSize(QSize(w->width() - 10, 90));
    w->setOuterSize(QSize(w->width() - 10, 90));
    QCOMPARE(f.env.playedWaves.size(), 3);
    QCOMPARE(f.env.playedWaves.count(w->mywave->item(0)), 3);
    w->setOuterHeight(300); // from 100 to 400: the clock goes on
    QVERIFY(w->Timer2->isActive());
    QCOMPARE(f.env.playedWaves.size(), 3);
}

void TestTitleClock::clockTitleExample()
{
    WindowFixture f;
    Tmainvesk* w = startOnWednesday(f);
    w->setOuterHeight(60);
    QCOMPARE(
        w->windowTitle(), QStringLiteral("Scrivlet <> Main Wednesday December/23/2026 20:45:08"));
    // The size change fills the panel at once and without a leading blank, unlike Timer1, which
    // puts one in front.
    QCOMPARE(w->stat->panelText(2), QStringLiteral("20:45:08"));
}

void TestTitleClock::timer2TickReplacesStepTitle()
{
    WindowFixture f;
    Tmainvesk* w = startOnWednesday(f);
    w->setOuterHeight(60);
    QTest::mouseClick(w->backtab, Qt::LeftButton); // writes "Scrivlet <> Configure"
    // A page step writes its own title even while the clock runs; it stands until the next tick of
    // Timer2.
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> Configure"));
    f.env.m_now = f.env.m_now.addSecs(1);
    w->Timer2Timer();
    QCOMPARE(
        w->windowTitle(), QStringLiteral("Scrivlet <> Main Wednesday December/23/2026 20:45:09"));
}

void TestTitleClock::timer1WritesSpaceAndTime()
{
    WindowFixture f;
    Tmainvesk* w = startOnWednesday(f);
    // The start leaves the panel empty. The wait below allows 3000 ms for a tick that is due after
    // 1000.
    QCOMPARE(w->stat->panelText(2), QString());
    // The real timer's first tick, about a second after the start.
    QTRY_COMPARE_WITH_TIMEOUT(w->stat->panelText(2), QStringLiteral(" 20:45:08"), 3000);
}

void TestTitleClock::afterMidnightKeepsStartDay()
{
    WindowFixture f;
    Tmainvesk* w = startOnWednesday(f);
    w->setOuterHeight(60);
    // Date and time follow the clock past midnight, but the weekday does not: 24 December 2026 is
    // a Thursday and the title still says Wednesday.
    f.env.m_now = QDateTime(QDate(2026, 12, 24), QTime(0, 0, 5));
    w->Timer2Timer();
    QCOMPARE(
        w->windowTitle(), QStringLiteral("Scrivlet <> Main Wednesday December/24/2026 00:00:05"));
}

void TestTitleClock::pageTitleFromIndexNotFromTitle()
{
    WindowFixture f;
    Tmainvesk* w = startOnWednesday(f);
    QTest::mouseClick(w->backtab, Qt::LeftButton);
    QTest::mouseClick(w->backtab, Qt::LeftButton);
    QTest::mouseClick(w->backtab, Qt::LeftButton); // "Scrivlet <> List 2"
    w->setOuterHeight(60);
    // Three steps back from Main, index 4, lead to index 1. Growing above 400 builds the title
    // anew from that index, which gives "List2" without the blank that the page step writes.
    w->setOuterHeight(700);
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> List2"));
}

void TestTitleClock::foldAndUnfoldByCaptionDoubleClick()
{
    WindowFixture f;
    Tmainvesk* w = startOnWednesday(f);
    // The point is in window coordinates and serves for both double-clicks, so the caption must
    // lie at the same place in the folded window.
    const QPoint caption = w->captionRect().center();
    const QPoint titlePos = w->title->pos();
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, caption);
    QVERIFY(w->Folded());
    QVERIFY(w->height() < 100);
    // Folding goes down to the smallest outer height. That has to stay below 100, or folding would
    // not start the clock.
    QCOMPARE(w->height(), CaptionWindow::minimumOuterHeight());
    QVERIFY(w->Timer2->isActive());
    QCOMPARE(
        w->windowTitle(), QStringLiteral("Scrivlet <> Main Wednesday December/23/2026 20:45:08"));
    QVERIFY(!w->isMaximized());
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, caption);
    QVERIFY(!w->Folded());
    QCOMPARE(w->height(), 724);
    QVERIFY(!w->Timer2->isActive());
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> Main"));
    QCOMPARE(w->title->pos(), titlePos);
    // One wave for the fold below 100 and one for the unfold above 400.
    QCOMPARE(f.env.playedWaves.size(), 2);
}

void TestTitleClock::dragTo90ThenFold()
{
    WindowFixture f;
    Tmainvesk* w = startOnWednesday(f);
    w->setOuterHeight(90);
    QVERIFY(w->Timer2->isActive());
    // Folded() tells of the double-click, not of the height: a window made 90 high by sizing does
    // not count as folded.
    QVERIFY(!w->Folded());
    const QPoint caption = w->captionRect().center();
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, caption);
    QVERIFY(w->Folded());
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, caption);
    // Unfolding returns to the height held just before the fold, here 90 and not the 724 of the
    // start.
    QCOMPARE(w->height(), 90);
    QVERIFY(w->Timer2->isActive()); // 90 is below 100: the clock title goes on
}

void TestTitleClock::unfoldToMiddleHeightKeepsClock()
{
    WindowFixture f;
    Tmainvesk* w = startOnWednesday(f);
    w->setOuterHeight(300);
    const QPoint caption = w->captionRect().center();
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, caption);
    QVERIFY(w->Timer2->isActive());
    // Folded, Alt+B still steps the page and writes its title; the next tick puts the clock
    // title back, with the page title of the last size change.
    QTest::keyClick(
        QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> Configure"));
    w->Timer2Timer();
    QCOMPARE(
        w->windowTitle(), QStringLiteral("Scrivlet <> Main Wednesday December/23/2026 20:45:08"));
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, caption);
    QCOMPARE(w->height(), 300);
    QVERIFY(w->Timer2->isActive()); // from 100 to 400: neither branch runs
    // Unfolding to 300 was a size change too, so it took over Configure as the page title although
    // it wrote no title itself. The tick makes that visible.
    w->Timer2Timer();
    QCOMPARE(w->windowTitle(),
        QStringLiteral("Scrivlet <> Configure Wednesday December/23/2026 20:45:08"));
}

QTEST_MAIN(TestTitleClock)
#include "tst_titleclock.moc"
