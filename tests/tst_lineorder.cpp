// The list box's sorting: the locale's case-insensitive order, empty lines first, equal lines in
// their order, whether the lines are few or enough to be sorted on every core.
#include "platform/system/LineOrder.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

std::vector<QStringView> views(const QStringList& lines)
{
    return std::vector<QStringView>(lines.begin(), lines.end());
}

QStringList inOrder(const QStringList& lines, const std::vector<std::uint32_t>& order)
{
    QStringList out;
    for (std::uint32_t i : order)
        out << lines[i];
    return out;
}

// The order the collator itself gives, one comparison at a time, as positions.
std::vector<std::uint32_t> collatorOrder(const QStringList& lines, const QLocale& locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::uint32_t> order(lines.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
        [&](std::uint32_t a, std::uint32_t b) { return collator.compare(lines[a], lines[b]) < 0; });
    return order;
}

} // namespace

class TestLineOrder : public QObject {
    Q_OBJECT

private slots:
    void enUsIsAvailable();
    void table_data();
    void table();
    void manyLinesAsTheCollatorOrdersThem_data();
    void manyLinesAsTheCollatorOrdersThem();
    void substitutesCompareAsWhatTheyStandFor();
};

void TestLineOrder::enUsIsAvailable()
{
    // The collation data comes with the library, not with the system's generated locales.
    QCollator collator(QLocale(QStringLiteral("en_US")));
    QCOMPARE(collator.locale().name(), QStringLiteral("en_US"));
    QVERIFY(collator.compare(QStringLiteral("\u00e9a"), QStringLiteral("eb")) < 0);
}

void TestLineOrder::table_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("sorted");
    for (const char* locale : { "C", "en_US" }) {
        const QString l = QLatin1String(locale);
        QTest::addRow("%s: case ignored, equal lines keep their order", locale)
            << l << QStringList { "b", "B", "apple", "Apple", "APPLE", "a", "Banana", "banana" }
            << QStringList { "a", "apple", "Apple", "APPLE", "b", "B", "Banana", "banana" };
        QTest::addRow("%s: empty lines first, in their order, duplicates kept", locale)
            << l << QStringList { "x", "", "x", "", "X" } << QStringList { "", "", "x", "x", "X" };
        QTest::addRow("%s: a prefix before the longer line", locale)
            << l << QStringList { "abc", "ABCD", "ab", "AB" }
            << QStringList { "ab", "AB", "abc", "ABCD" };
        QTest::addRow("%s: banana, Cherry, apple", locale)
            << l << QStringList { "banana", "Cherry", "apple" }
            << QStringList { "apple", "banana", "Cherry" };
    }
    // Where the two differ: C compares the folded code points, en_US the letters first.
    QTest::newRow("C: accents by code point")
        << "C" << QStringList { "\u00e9a", "eb", "\u00c9A", "ea", "f" }
        << QStringList { "ea", "eb", "f", "\u00e9a", "\u00c9A" };
    QTest::newRow("en_US: accents after the letters")
        << "en_US" << QStringList { "\u00e9a", "eb", "\u00c9A", "ea", "f" }
        << QStringList { "ea", "\u00e9a", "\u00c9A", "eb", "f" };
    QTest::newRow("C: punctuation by code point")
        << "C" << QStringList { "b", "_a", "-a", "1" } << QStringList { "-a", "1", "_a", "b" };
    QTest::newRow("en_US: punctuation before digits and letters")
        << "en_US" << QStringList { "b", "_a", "-a", "1" } << QStringList { "_a", "-a", "1", "b" };
}

void TestLineOrder::table()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, sorted);
    const QLocale loc(locale);
    const std::vector<QStringView> v = views(lines);
    const std::vector<std::uint32_t> order = LineOrder::sorted(v, loc);
    QCOMPARE(inOrder(lines, order), sorted);
    QCOMPARE(order, collatorOrder(lines, loc));
}

void TestLineOrder::manyLinesAsTheCollatorOrdersThem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("en_US") << "en_US";
}

void TestLineOrder::manyLinesAsTheCollatorOrdersThem()
{
    QFETCH(QString, locale);
    // Enough lines for runs on several threads and their merge; few distinct words, in
    // every case, so that many lines compare equal and their order shows.
    const QStringList words { "apple", "Apple", "APPLE", "\u00e4pple", "b", "B", "", "zeta", "Zeta",
        "\u00e9t\u00e9", "ete", "Ete", "a b", "a-b", "ab" };
    QRandomGenerator random(13);
    QStringList lines;
    for (int i = 0; i < 120000; ++i) {
        QString line = words[random.bounded(int(words.size()))];
        if (random.bounded(3) == 0)
            line += QLatin1Char(' ') + words[random.bounded(int(words.size()))];
        lines << line;
    }
    const QLocale loc(locale);
    const std::vector<QStringView> v = views(lines);
    const std::vector<std::uint32_t> order = LineOrder::sorted(v, loc);
    QVERIFY(order == collatorOrder(lines, loc));
}

void TestLineOrder::substitutesCompareAsWhatTheyStandFor()
{
    // U+2190 stands for a carriage return, which sorts before any letter or digit.
    const QStringList lines { "a\u2190b", "a0", "a\rc" };
    const LineOrder::Substitute cr[] = { { 0x2190, u'\r' } };
    for (const char* locale : { "C", "en_US" }) {
        const QLocale loc { QLatin1String(locale) };
        const std::vector<QStringView> v = views(lines);
        const QStringList real { "a\rb", "a0", "a\rc" };
        QCOMPARE(LineOrder::sorted(v, loc, cr), collatorOrder(real, loc));
    }
}

QTEST_GUILESS_MAIN(TestLineOrder)
#include "tst_lineorder.moc"
