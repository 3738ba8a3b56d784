// MulDiv and the point-to-pixel rule built on it: to the nearest, halves away from zero, also
// below zero, where a plain "+ half, divide" rounds the wrong way.
#include "platform/system/Fonts.h"
#include "platform/system/MulDiv.h"

#include <QTest>

// Runs MulDiv and Fonts::pointsToPixels over tables of inputs. Qt Test calls a test slot once per
// row of the slot with the same name plus _data, so a new case is just a new row with its values
// in column order.
class TestMulDiv : public QObject {
    Q_OBJECT

private slots:
    void mulDiv_data();
    void mulDiv();
    void pointsToPixels_data();
    void pointsToPixels();
};

void TestMulDiv::mulDiv_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("result");
    QTest::newRow("exact") << 6 << 4 << 3 << 8;
    QTest::newRow("half up") << 3 << 1 << 2 << 2;
    // -3 * 1 / 2 is -1.5 and must give -2; adding half first, (-3 + 1) / 2, would truncate to -1.
    QTest::newRow("half, negative a") << -3 << 1 << 2 << -2;
    QTest::newRow("half, negative c") << 3 << 1 << -2 << -2;
    QTest::newRow("two negatives") << -3 << -1 << 2 << 2;
    QTest::newRow("below half") << 4 << 1 << 3 << 1;
    QTest::newRow("below half, negative") << -4 << 1 << 3 << -1;
    // The product, 6000000000, needs more than 32 bits although the quotient fits.
    QTest::newRow("no overflow in the product") << 2000000000 << 3 << 4 << 1500000000;
    // -1 is also an ordinary quotient, as in the row above for -4 / 3.
    QTest::newRow("divide by zero") << 5 << 7 << 0 << -1;
}

void TestMulDiv::mulDiv()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, result);
    QCOMPARE(MulDiv(a, b, c), result);
}

void TestMulDiv::pointsToPixels_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    // 14 * 4 / 3 is 18.67, so 19.
    QTest::newRow("14") << 14 << 19;
    QTest::newRow("8") << 8 << 11;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-1") << -1 << -1; // -1.33
    QTest::newRow("-8") << -8 << -11; // -10.67
}

void TestMulDiv::pointsToPixels()
{
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(Fonts::pointsToPixels(points), pixels);
}

QTEST_APPLESS_MAIN(TestMulDiv)
#include "tst_muldiv.moc"
