// The 96 quarter-hour texts of the times drop-down.
#include "app/core/TimesTexts.h"

#include <QSet>
#include <QTest>

// Checks the fixed list from TimesTexts::all(): first its size and the absence of repeats, then
// chosen positions, which a data table feeds into one comparison. The list starts at six in the
// morning, so position p is 6:00 plus p times 15 minutes, running past midnight to 5:45.
class TestTimesTexts : public QObject {
    Q_OBJECT

private slots:
    void count();
    void rows_data();
    void rows();
};

void TestTimesTexts::count()
{
    const QStringList texts = TimesTexts::all();
    QCOMPARE(texts.size(), 96);
    // A set drops repeats, so 96 here means that no text occurs twice.
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), 96);
}

void TestTimesTexts::rows_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 0 << "06.00am";
    QTest::newRow("second") << 1 << "06.15am";
    QTest::newRow("before noon") << 23 << "11.45am";
    QTest::newRow("noon") << 24 << "12.00 Noon";
    QTest::newRow("after noon") << 25 << "12.15pm";
    QTest::newRow("12.45") << 27 << "12.45pm";
    // 28 quarters are 7 hours after 06.00: the hour keeps its 24-hour figure and still gets "pm".
    QTest::newRow("24-hour figure") << 28 << "13.00pm";
    QTest::newRow("14.00") << 32 << "14.00pm";
    QTest::newRow("before midnight") << 71 << "23.45pm";
    QTest::newRow("midnight") << 72 << "Midnight";
    QTest::newRow("after midnight") << 73 << "00.15am";
    QTest::newRow("01.00") << 76 << "01.00am";
    QTest::newRow("last") << 95 << "05.45am";
}

void TestTimesTexts::rows()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QCOMPARE(TimesTexts::all().at(position), text);
}

QTEST_GUILESS_MAIN(TestTimesTexts)
#include "tst_timestexts.moc"
