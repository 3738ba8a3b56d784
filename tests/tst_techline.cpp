// The arrow lines: a 2-pixel line through the middle, a closed arrowhead pointing outwards at
// the chosen end, its fill settable, nothing painted elsewhere.
#include "platform/widgets/TechnicalLine.h"

#include <QTest>

#include "RenderOver.h"

namespace {

const QRgb Beneath = qRgb(255, 0, 255);

QImage rendered(TechnicalLine& t)
{
    return renderOver(t, Beneath);
}

// Painted pixels in a column.
int painted(const QImage& img, int x)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        n += img.pixel(x, y) != Beneath;
    return n;
}

} // namespace

class TestTechLine : public QObject {
    Q_OBJECT
private slots:
    void arrowheadPointsOutwards_data();
    void arrowheadPointsOutwards();
    void arrowFillIsSettable();
    void takesNoClicks();
};

void TestTechLine::arrowheadPointsOutwards_data()
{
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("tech1: at its end, pointing right") << true;
    QTest::newRow("tech2: at its start, pointing left") << false;
}

void TestTechLine::arrowheadPointsOutwards()
{
    QFETCH(bool, atEnd);
    using A = TechnicalLine::Arrow;
    TechnicalLine t;
    t.resize(74, 45);
    t.setLineWidth(2);
    t.setArrows(atEnd ? A::None : A::Closed, atEnd ? A::Closed : A::None);
    t.setArrowFill(clRed);
    const QImage img = rendered(t);
    // Read the picture from the arrowhead's side inwards.
    auto column = [&](int fromHead) { return atEnd ? 73 - fromHead : fromHead; };

    // The line: two black pixel rows through the middle, nothing above or below it.
    const int tail = column(60);
    QCOMPARE(img.pixel(tail, 21), qRgb(0, 0, 0));
    QCOMPARE(img.pixel(tail, 22), qRgb(0, 0, 0));
    QCOMPARE(painted(img, tail), 2);
    // The far end has no head.
    QCOMPARE(painted(img, column(73)), 2);

    // The head narrows towards its tip at the box's edge: a closed triangle.
    const int head = TechnicalLine::HeadLength;
    QVERIFY(painted(img, column(0)) >= 1);
    QVERIFY(painted(img, column(0)) <= 3);
    for (int i = 1; i < head; ++i)
        QVERIFY2(
            painted(img, column(i)) >= painted(img, column(i - 1)), qPrintable(QString::number(i)));
    QVERIFY(painted(img, column(head - 1)) >= 2 * TechnicalLine::HeadHalfWidth - 1);
    // Filled inside, outlined in black, the fill nowhere else.
    QCOMPARE(img.pixel(column(head * 2 / 3), 22), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(column(head - 3), 22 - 3), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(column(head - 3), 22 + 3), qRgb(255, 0, 0));
    for (int x = 0; x < 74; ++x)
        if (qAbs(x - column(head / 2)) > head)
            for (int y = 0; y < 45; ++y)
                QVERIFY(img.pixel(x, y) != qRgb(255, 0, 0));
    // Corners of the box stay the page's.
    for (const QPoint p : { QPoint(0, 0), QPoint(73, 0), QPoint(0, 44), QPoint(73, 44) })
        QCOMPARE(img.pixel(p), Beneath);
}

// The window swaps the arrowheads between clInfoBk and the editor colour.
void TestTechLine::arrowFillIsSettable()
{
    TechnicalLine t;
    t.resize(74, 45);
    t.setLineWidth(2);
    t.setArrows(TechnicalLine::Arrow::None, TechnicalLine::Arrow::Closed);
    QCOMPARE(t.arrowFill(), clInfoBk);
    const QPoint inside(73 - TechnicalLine::HeadLength * 2 / 3, 22);
    QCOMPARE(rendered(t).pixel(inside), toQColor(clInfoBk).rgb());
    t.setArrowFill(RGB(238, 209, 99));
    QCOMPARE(t.arrowFill(), RGB(238, 209, 99));
    QCOMPARE(rendered(t).pixel(inside), qRgb(238, 209, 99));
}

void TestTechLine::takesNoClicks()
{
    QWidget page;
    page.resize(200, 100);
    auto* t = new TechnicalLine(&page);
    t->setGeometry(10, 10, 74, 45);
    QVERIFY(page.childAt(40, 32) != t);
}

QTEST_MAIN(TestTechLine)
#include "tst_techline.moc"
