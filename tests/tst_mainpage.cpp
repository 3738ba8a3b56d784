// The Main page's places at the designed width and at other widths, and its colour swap.
#include "WindowFixture.h"

#include "controls/Gradlabl.h"
#include "controls/ktMBevel.h"
#include "platform/system/WaveList.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MainPageParts.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/ToggleButtons.h"
#include "platform/widgets/UpDown.h"

#include <QTest>

// Each test builds its own WindowFixture, so a resize, a page change or a colour swap in one
// cannot reach the next.
class TestMainPage : public QObject {
    Q_OBJECT

private slots:
    void designedPlaces_data();
    void designedPlaces();
    void widerWindowMovesCentredControls();
    void colourSwap();
    void swapOnOtherPageIsSilent();
};

void TestMainPage::designedPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // width or height 0: not checked
    QTest::newRow("title") << "title" << QRect(368, 88, 0, 0);
    QTest::newRow("scroller") << "scroller" << QRect(291, 179, 0, 0);
    QTest::newRow("Bcover") << "Bcover" << QRect(285, 174, 0, 0);
    QTest::newRow("Shape3") << "Shape3" << QRect(285, 426, 527, 42);
    QTest::newRow("Linkme") << "Linkme" << QRect(350, 431, 0, 0);
    QTest::newRow("Passwud") << "Passwud" << QRect(448, 471, 0, 0);
    QTest::newRow("horiz") << "horiz" << QRect(25, 25, 1023, 493);
    QTest::newRow("Shape4") << "Shape4" << QRect(358, 104, 381, 69);
    QTest::newRow("tech1") << "tech1" << QRect(284, 112, 0, 0);
    QTest::newRow("tech2") << "tech2" << QRect(739, 112, 0, 0);
    QTest::newRow("facade") << "facade" << QRect(358, 56, 381, 49);
    QTest::newRow("leftline") << "leftline" << QRect(285, 31, 50, 144);
    QTest::newRow("rightline") << "rightline" << QRect(806, 31, 0, 0);
    QTest::newRow("pass") << "pass" << QRect(698, 406, 0, 0);
}

void TestMainPage::designedPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    WindowFixture f;
    Tmainvesk* w = f.start();
    // The table's places belong to this window size and this page size, so both are checked before
    // the single control is.
    QCOMPARE(w->size(), QSize(1097, 724));
    QCOMPARE(w->PG4->size(), QSize(1073, 543));
    auto* c = w->findChild<QWidget*>(name);
    QVERIFY(c);
    QCOMPARE(c->pos(), place.topLeft());
    // The width alone decides whether the size is compared, so a row has to give both numbers or
    // neither: leftline's 50 by 144 is checked, title's 0 by 0 is not.
    if (place.width()) QCOMPARE(c->size(), place.size());
    QCOMPARE(w->Kott->width(), 1088);
}

void TestMainPage::widerWindowMovesCentredControls()
{
    WindowFixture f;
    Tmainvesk* w = f.start();
    const int title = w->title->x(), link = w->Linkme->x(), pass = w->pass->x();
    // Two pixels more than the designed 1097 move a centred control by half of that, one pixel.
    w->setOuterSize(QSize(1099, 724));
    QCOMPARE(w->title->x(), title + 1);
    QCOMPARE(w->Linkme->x(), link + 1);
    QCOMPARE(w->pass->x(), pass); // stays where the start put it
    QCOMPARE(w->leftline->height(), 144);
    // From 1097 to 300 the width falls by 797. Half of that, about 398, is more than the
    // scroller's designed 291, so a centred scroller ends left of zero.
    w->setOuterSize(QSize(300, 724));
    QVERIFY(w->scroller->x() < 0); // nothing is clamped
}

void TestMainPage::colourSwap()
{
    WindowFixture f;
    Tmainvesk* w = f.start();
    w->Scheck->setChecked(true);
    // Cleared after the box is ticked, so the list holds just what the two swaps play.
    f.env.playedWaves.clear();
    QCOMPARE(w->title->fontColor(), clInfoBk);
    QCOMPARE(w->facade->captionColor(), clOlive);
    // Emitted by hand, so the test need not wait for the credits to run through. The signal
    // toggles: the first one changes the colours and lifts tech1 and tech2 from 112 to 60, the
    // second brings them back.
    emit w->scroller->AfterLastCredit();
    QCOMPARE(w->title->fontColor(), Tmainvesk::EditorColour);
    QCOMPARE(w->tech1->arrowFill(), Tmainvesk::EditorColour);
    QCOMPARE(w->tech2->arrowFill(), Tmainvesk::EditorColour);
    QCOMPARE(w->facade->captionColor(), clYellow);
    QCOMPARE(w->tech1->y(), 60);
    QCOMPARE(w->tech2->y(), 60);
    emit w->scroller->AfterLastCredit();
    QCOMPARE(w->title->fontColor(), clInfoBk);
    QCOMPARE(w->tech1->arrowFill(), clInfoBk);
    QCOMPARE(w->facade->captionColor(), clOlive);
    QCOMPARE(w->tech1->y(), 112);
    QCOMPARE(f.env.playedWaves, QList<QByteArray>({ w->mywave->item(0), w->mywave->item(0) }));
}

void TestMainPage::swapOnOtherPageIsSilent()
{
    WindowFixture f;
    Tmainvesk* w = f.start();
    w->Scheck->setChecked(true);
    // Turned before the list is cleared, so a sound made by the page change would not count
    // against the swap.
    w->Pager->setPageIndex(3);
    f.env.playedWaves.clear();
    emit w->scroller->AfterLastCredit();
    QVERIFY(f.env.playedWaves.isEmpty());
    // The silence must not come from a skipped swap: the colours change on another page too.
    QCOMPARE(w->title->fontColor(), Tmainvesk::EditorColour);
}

QTEST_MAIN(TestMainPage)
#include "tst_mainpage.moc"
