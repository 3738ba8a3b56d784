// The phrase list file: cutting its bytes into phrases and writing them back.
#include "app/core/Phrases.h"

#include <QTest>

// Checks both directions of the phrase file: parse cuts bytes into phrases, and compose writes
// each phrase followed by CR LF. Two tables supply the cases, and a last test feeds the output of
// compose back to parse. Reading accepts CR, LF or CR LF as a break, so a file may change its
// breaks when rewritten while its phrases stay the same.
class TestPhrases : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void compose_data();
    void compose();
    void writtenListReadsBack();
};

void TestPhrases::parse_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QByteArray>>("phrases");

    using L = QList<QByteArray>;
    QTest::newRow("empty file") << QByteArray() << L {};
    QTest::newRow("the mixed example")
        << QByteArray("pear\rApple\n\nfig") << L { "pear", "Apple", "", "fig" };
    QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n") << L { "a", "b" };
    QTest::newRow("last line without break") << QByteArray("a\r\nb") << L { "a", "b" };
    // A break ends a phrase instead of separating two, so nothing follows the last one.
    QTest::newRow("break at the end adds nothing") << QByteArray("a\n") << L { "a" };
    // Only CR followed by LF is one break. Here LF ends "a" and CR ends an empty phrase.
    QTest::newRow("LF CR ends two") << QByteArray("a\n\rb") << L { "a", "", "b" };
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << L { "a", "", "b" };
    QTest::newRow("lone break") << QByteArray("\r\n") << L { "" };
    QTest::newRow("two breaks") << QByteArray("\r\n\r\n") << L { "", "" };
    QTest::newRow("spaces kept") << QByteArray("   \r\n a \r\n") << L { "   ", " a " };
    // The length is given because QByteArray would otherwise stop at the NUL in the literal.
    QTest::newRow("NUL ends the reading") << QByteArray("ab\0cd\r\nef", 9) << L { "ab" };
    QTest::newRow("NUL after a break") << QByteArray("ab\r\n\0cd", 7) << L { "ab" };
    QTest::newRow("NUL first") << QByteArray("\0cd", 3) << L {};
    // The CR has already ended "ab", so the NUL adds no empty phrase.
    QTest::newRow("NUL after CR") << QByteArray("ab\r\0", 4) << L { "ab" };
    QTest::newRow("high bytes") << QByteArray("\xF2\xF5\xFF\x81\r\n") << L { "\xF2\xF5\xFF\x81" };
    QTest::newRow("file order, no sorting")
        << QByteArray("b\r\nA\r\na\r\nb\r\n") << L { "b", "A", "a", "b" };
}

void TestPhrases::parse()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QByteArray>, phrases);
    QCOMPARE(Phrases::parse(file), phrases);
}

void TestPhrases::compose_data()
{
    QTest::addColumn<QList<QByteArray>>("phrases");
    QTest::addColumn<QByteArray>("file");
    using L = QList<QByteArray>;
    QTest::newRow("empty list") << L {} << QByteArray();
    // Must differ from the empty list, which gives no bytes at all.
    QTest::newRow("one empty phrase") << L { "" } << QByteArray("\r\n");
    QTest::newRow("example, sorted")
        << L { "", "Apple", "fig", "pear" } << QByteArray("\r\nApple\r\nfig\r\npear\r\n");
    QTest::newRow("duplicates kept") << L { "a", "a" } << QByteArray("a\r\na\r\n");
    QTest::newRow("spaces kept") << L { "   " } << QByteArray("   \r\n");
}

void TestPhrases::compose()
{
    QFETCH(QList<QByteArray>, phrases);
    QFETCH(QByteArray, file);
    QCOMPARE(Phrases::compose(phrases), file);
}

void TestPhrases::writtenListReadsBack()
{
    // Has empty, blank, repeated and high-byte phrases, but no CR, LF or NUL inside one, as parse
    // would cut there.
    const QList<QByteArray> phrases { "", "  ", "x", "\xFF\xF2", "x" };
    QCOMPARE(Phrases::parse(Phrases::compose(phrases)), phrases);
}

QTEST_GUILESS_MAIN(TestPhrases)
#include "tst_phrases.moc"
