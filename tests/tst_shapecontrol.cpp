// The banner shape: gradient, shadow, caption clipped to the shape, no background of its own.
#include "platform/widgets/ShapeControl.h"

#include <QPainter>
#include <QTest>

#include "RenderOver.h"

namespace {

const QRgb Beneath = qRgb(255, 0, 255);

// Rendered over a magenta page, so whatever the shape leaves unpainted stays magenta.
QImage rendered(ShapeControl& s)
{
    return renderOver(s, Beneath);
}

QFont bannerFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(24);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

int distance(QRgb a, QColor b)
{
    return qAbs(qRed(a) - b.red()) + qAbs(qGreen(a) - b.green()) + qAbs(qBlue(a) - b.blue());
}

struct Banner {
    ShapeControl s;
    Banner(QSize size = QSize(401, 49))
    {
        s.resize(size);
        s.setGradient(clInfoBk, clOlive);
        s.setShadow(clBlack, 2);
        s.setCaptionFont(bannerFont());
    }
};

QRect inkOfColour(const QImage& img, QRgb colour)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour) r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestShapeControl : public QObject {
    Q_OBJECT
private slots:
    void shadowLiesTwoPixelsRightAndBelow();
    void gradientRunsFromInfoBkToOlive();
    void captionIsCentredAndClippedToTheShape_data();
    void captionIsCentredAndClippedToTheShape();
    void takesNoClicks();
};

void TestShapeControl::shadowLiesTwoPixelsRightAndBelow()
{
    Banner b;
    const QImage img = rendered(b.s);
    const int w = 401, h = 49;
    QCOMPARE(b.s.shapeRect(), QRect(0, 0, w - 2, h - 2));
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 2; y < h; ++y) {
        QCOMPARE(img.pixel(w - 1, y), black);
        QCOMPARE(img.pixel(w - 2, y), black);
    }
    for (int x = 2; x < w; ++x) {
        QCOMPARE(img.pixel(x, h - 1), black);
        QCOMPARE(img.pixel(x, h - 2), black);
    }
    // The corners the offset shadow does not reach show the page beneath.
    for (const QPoint p :
        { QPoint(w - 1, 0), QPoint(w - 2, 1), QPoint(0, h - 1), QPoint(1, h - 2) })
        QCOMPARE(img.pixel(p), Beneath);
    // The shape itself is not shadow.
    QVERIFY(img.pixel(w - 3, 10) != black);
    QVERIFY(img.pixel(10, h - 3) != black);
}

void TestShapeControl::gradientRunsFromInfoBkToOlive()
{
    Banner b;
    const QImage img = rendered(b.s);
    const QColor infoBk = toQColor(clInfoBk), olive = toQColor(clOlive);
    QVERIFY(distance(img.pixel(5, 0), infoBk) <= 12);
    QVERIFY(distance(img.pixel(5, 46), olive) <= 12);
    // Top to bottom every row steps closer to olive; a row is one colour across.
    int last = distance(img.pixel(5, 0), olive);
    for (int y = 1; y < 47; ++y) {
        const int d = distance(img.pixel(5, y), olive);
        QVERIFY(d <= last);
        last = d;
        QCOMPARE(img.pixel(390, y), img.pixel(5, y));
    }
}

void TestShapeControl::captionIsCentredAndClippedToTheShape_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("fits");
    QTest::newRow("Corvantel") << "Corvantel" << true;
    QTest::newRow("wider than the shape") << "Corvantel Corvantel Corvantel Corvantel" << false;
}

void TestShapeControl::captionIsCentredAndClippedToTheShape()
{
    QFETCH(QString, caption);
    QFETCH(bool, fits);
    Banner b(QSize(201, 49));
    b.s.setCaption(caption);
    // A colour the gradient and the shadow never take, to find the caption's pixels.
    b.s.setCaptionColor(clRed);
    QCOMPARE(b.s.captionColor(), clRed);
    const QImage img = rendered(b.s);
    const QRect ink = inkOfColour(img, qRgb(255, 0, 0));
    QVERIFY(ink.isValid());
    QVERIFY(b.s.shapeRect().contains(ink));
    if (fits) {
        const int left = ink.left(), right = b.s.shapeRect().right() - ink.right();
        QVERIFY2(qAbs(left - right) <= 4, qPrintable(QString("%1 vs %2").arg(left).arg(right)));
        const int top = ink.top(), bottom = b.s.shapeRect().bottom() - ink.bottom();
        QVERIFY2(qAbs(top - bottom) <= 8, qPrintable(QString("%1 vs %2").arg(top).arg(bottom)));
    } else {
        // Clipped: the caption reaches the shape's edges and the shadow stays black.
        QVERIFY(ink.left() <= 4);
        QVERIFY(ink.right() >= b.s.shapeRect().right() - 8);
        for (int y = 2; y < 49; ++y)
            QCOMPARE(img.pixel(200, y), qRgb(0, 0, 0));
    }

    // The window's two caption colours.
    for (TColor c : { clOlive, clYellow }) {
        b.s.setCaptionColor(c);
        QVERIFY(inkOfColour(rendered(b.s), toQColor(c).rgb()).isValid());
        QVERIFY(!inkOfColour(rendered(b.s), qRgb(255, 0, 0)).isValid());
    }
}

void TestShapeControl::takesNoClicks()
{
    QWidget page;
    page.resize(300, 100);
    auto* s = new ShapeControl(&page);
    s->setGeometry(10, 10, 200, 50);
    QVERIFY(page.childAt(50, 30) != s);
}

QTEST_MAIN(TestShapeControl)
#include "tst_shapecontrol.moc"
