// The Main page's layout arithmetic on its own: the designed width, other widths, halves.
#include "app/core/MainLayout.h"

#include <QTest>

namespace {

// The form's designed places.
MainPlaces designed()
{
    MainPlaces p;
    p.title = QRect(376, 88, 361, 89);
    p.scroller = QRect(326, 296, 515, 241);
    p.Bcover = QRect(312, 272, 527, 252);
    p.Shape1 = QRect(0, 0, 1073, 543);
    p.Shape3 = QRect(527, 546, 439, 42);
    p.Shape4 = QRect(368, 104, 406, 68);
    p.Linkme = QRect(543, 546, 400, 33);
    p.Passwud = QRect(144, 560, 201, 32);
    p.horiz = QRect(16, 30, 929, 480);
    p.tech1 = QRect(288, 112, 74, 45);
    p.tech2 = QRect(784, 112, 74, 45);
    p.facade = QRect(352, 56, 401, 49);
    p.leftline = QRect(288, 40, 50, 233);
    p.rightline = QRect(852, 40, 48, 144);
    p.pass = QRect(696, 406, 201, 32);
    p.newpanel1 = QRect(905, 390, 165, 69);
    // A starting value only: the layout steps replace it, giving 1088 at width 1097.
    p.KottWidth = 1272;
    return p;
}

// Runs the layout steps in sequence on one MainPlaces, each changing in place what the step before
// left. resizeLayout comes last, so a test can call it again at another width to play a later
// resize.
MainPlaces started(int W)
{
    MainPlaces p = designed();
    MainLayout::centreAtStart(p, W);
    MainLayout::LayoutTitleBanner(p, W);
    MainLayout::bannerAtStart(p, W);
    MainLayout::showLayout(p, W);
    MainLayout::resizeLayout(p, W);
    return p;
}

} // namespace

class TestMainLayout : public QObject {
    Q_OBJECT

private slots:
    void designedWidth();
    void halvesDropRemainders_data();
    void halvesDropRemainders();
    void narrowWindowGoesNegative();
    void resizeIsStable();
};

void TestMainLayout::designedWidth()
{
    const MainPlaces p = started(1097);
    // Centred with whole-number halves: 1097 / 2 is 548, less 361 / 2 = 180, gives 368. Halving
    // the difference once would hide which half loses its remainder.
    QCOMPARE(p.title.topLeft(), QPoint(368, 88));
    QCOMPARE(p.scroller.topLeft(), QPoint(291, 179));
    QCOMPARE(p.Bcover.topLeft(), QPoint(285, 174));
    QCOMPARE(p.Shape3, QRect(285, 426, 527, 42));
    QCOMPARE(p.Linkme.topLeft(), QPoint(350, 431));
    QCOMPARE(p.Passwud.topLeft(), QPoint(448, 471));
    QCOMPARE(p.horiz, QRect(25, 25, 1023, 493));
    QCOMPARE(p.Shape4, QRect(358, 104, 381, 69));
    // The two pieces flank Shape4 without a gap: 358 - 74 = 284 on the left, 358 + 381 = 739 on
    // the right.
    QCOMPARE(p.tech1.topLeft(), QPoint(284, 112));
    QCOMPARE(p.tech2.topLeft(), QPoint(739, 112));
    QCOMPARE(p.facade, QRect(358, 56, 381, 49));
    QCOMPARE(p.leftline, QRect(285, 31, 50, 144));
    // Six short of Bcover's right side: 285 + 527 - 6 = 806.
    QCOMPARE(p.rightline.topLeft(), QPoint(806, 31));
    QCOMPARE(p.KottWidth, 1088);
    QCOMPARE(p.pass.topLeft(), QPoint(698, 406));
}

void TestMainLayout::halvesDropRemainders_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("titleLeft");
    QTest::newRow("1097") << 1097 << 368;
    QTest::newRow("1098: +1") << 1098 << 369; // 549 - 180
    QTest::newRow("1099: +1, the half drops") << 1099 << 369;
    QTest::newRow("1101: +2") << 1101 << 370;
}

void TestMainLayout::halvesDropRemainders()
{
    QFETCH(int, W);
    QFETCH(int, titleLeft);
    // Starts at 1097 for every row, so each width is reached by a resize and not by a fresh start.
    MainPlaces p = started(1097);
    MainLayout::resizeLayout(p, W);
    QCOMPARE(p.title.left(), titleLeft);
    // Linkme follows Bcover at a fixed distance, 285 + 65 = 350 at width 1097, and is not centred
    // by its own width.
    QCOMPARE(p.Linkme.left(), p.Bcover.left() + 65);
    QCOMPARE(p.pass.left(), 698); // the resize layout never moves pass
}

void TestMainLayout::narrowWindowGoesNegative()
{
    MainPlaces p = started(1097);
    MainLayout::resizeLayout(p, 300);
    // Left edges are not held at zero: half of 300 less half of 515 is -107.
    QCOMPARE(p.scroller.left(), 150 - 257);
    // The width stays 9 below the window's, 300 - 9, as 1097 - 9 gives 1088.
    QCOMPARE(p.KottWidth, 291);
}

// started() already ends with a resize at 1097, so a second one at that width must move nothing; a
// step that added to the current place would drift here.
void TestMainLayout::resizeIsStable()
{
    MainPlaces once = started(1097);
    MainPlaces twice = once;
    MainLayout::resizeLayout(twice, 1097);
    QCOMPARE(twice.title, once.title);
    QCOMPARE(twice.Bcover, once.Bcover);
    QCOMPARE(twice.leftline, once.leftline);
    QCOMPARE(twice.facade, once.facade);
}

QTEST_GUILESS_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
