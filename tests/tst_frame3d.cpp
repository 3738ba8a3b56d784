// The 3-D frame: which ring pixel takes which colour, the returned rectangle, degenerate sizes.
#include "platform/paint/Frame3D.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <climits>

namespace {

constexpr QRgb bg = 0xFF102030u;
const TColor first = RGB(200, 0, 0);
const TColor second = RGB(0, 0, 200);

// What a k-ring frame on (l, t, r, b) must show at a pixel, worked out ring by ring.
QRgb expected(int x, int y, int l, int t, int r, int b, int k)
{
    for (int i = 0; i < k; ++i) {
        const int x0 = l + i, y0 = t + i, x1 = r - 1 - i, y1 = b - 1 - i;
        if (x1 < x0 || y1 < y0) break;
        const bool onRing = (x == x0 || x == x1 || y == y0 || y == y1) && x >= x0 && x <= x1
            && y >= y0 && y <= y1;
        if (!onRing) continue;
        return (x == x1 || y == y1) ? toQColor(second).rgb() : toQColor(first).rgb();
    }
    return bg;
}

} // namespace

class TstFrame3D : public QObject {
    Q_OBJECT
private slots:
    void rings_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("k");
        QTest::newRow("one ring") << QRect(1, 1, 6, 5) << 1;
        QTest::newRow("two rings") << QRect(0, 0, 8, 7) << 2;
        QTest::newRow("three rings meet") << QRect(1, 2, 6, 6) << 3;
        QTest::newRow("thinner than the frame") << QRect(2, 1, 3, 8) << 4;
        QTest::newRow("one pixel") << QRect(3, 3, 1, 1) << 1;
        QTest::newRow("width 0 draws nothing") << QRect(0, 0, 8, 8) << 0;
        QTest::newRow("negative width draws nothing") << QRect(0, 0, 8, 8) << -3;
    }
    void rings()
    {
        QFETCH(QRect, rect);
        QFETCH(int, k);
        QImage img(10, 10, QImage::Format_RGB32);
        img.fill(bg);
        QPainter p(&img);
        const QRect rest = Frame3D(p, rect, first, second, k);
        p.end();
        const int l = rect.left(), t = rect.top(), r = l + rect.width(), b = t + rect.height();
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                QCOMPARE(img.pixel(x, y), expected(x, y, l, t, r, b, k));
        if (k > 0) {
            QCOMPARE(rest.left(), l + k);
            QCOMPARE(rest.top(), t + k);
            QCOMPARE(rest.left() + rest.width(), r - k);
            QCOMPARE(rest.top() + rest.height(), b - k);
        } else {
            QCOMPARE(rest, rect);
        }
    }

    void cornersTakeTheSecondColour()
    {
        QImage img(5, 4, QImage::Format_RGB32);
        img.fill(bg);
        QPainter p(&img);
        Frame3D(p, img.rect(), first, second, 1);
        p.end();
        QCOMPARE(img.pixel(0, 0), toQColor(first).rgb());
        QCOMPARE(img.pixel(4, 0), toQColor(second).rgb());
        QCOMPARE(img.pixel(0, 3), toQColor(second).rgb());
        QCOMPARE(img.pixel(4, 3), toQColor(second).rgb());
    }

    void hugeWidthEndsAtOnce()
    {
        QImage img(20, 20, QImage::Format_RGB32);
        img.fill(bg);
        QPainter p(&img);
        Frame3D(p, img.rect(), first, second, INT_MAX);
        p.end();
        // Every pixel belongs to some ring of a 20 x 20 square.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                QVERIFY(img.pixel(x, y) != bg);
    }
};

QTEST_MAIN(TstFrame3D)
#include "tst_frame3d.moc"
