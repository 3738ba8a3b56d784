// Single-byte text in the Western code page and back.
#include "platform/system/AnsiText.h"

#include <QSet>
#include <QTest>

class TestAnsiText : public QObject {
    Q_OBJECT

private slots:
    void allBytesRoundTrip();
    void knownCharacters_data();
    void knownCharacters();
    void unmappable_data();
    void unmappable();
};

// A length of 256 with 256 different characters means that each byte gives exactly one character
// and no two bytes share one; without that the way back could not be exact. The second loop holds
// charOf and byteOf to the same table as the whole-string functions.
void TestAnsiText::allBytesRoundTrip()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = Ansi::toUnicode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
    QCOMPARE(Ansi::fromUnicode(text), all);
    for (int b = 0; b < 256; ++b) {
        QCOMPARE(Ansi::charOf(static_cast<unsigned char>(b)), text.at(b));
        QCOMPARE(Ansi::byteOf(text.at(b)), b);
    }
}

// Each row is checked in both directions. The five undefined bytes map to the code point of the
// same number, 0x81 to U+0081, so they survive a round trip too.
void TestAnsiText::knownCharacters_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    QTest::newRow("NUL") << 0x00 << 0x0000;
    QTest::newRow("CR") << 0x0D << 0x000D;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    QTest::newRow("undefined 81") << 0x81 << 0x0081;
    QTest::newRow("low quote") << 0x82 << 0x201A;
    QTest::newRow("undefined 8D") << 0x8D << 0x008D;
    QTest::newRow("undefined 8F") << 0x8F << 0x008F;
    QTest::newRow("undefined 90") << 0x90 << 0x0090;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("undefined 9D") << 0x9D << 0x009D;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("o grave") << 0xF2 << 0x00F2;
    QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
}

void TestAnsiText::knownCharacters()
{
    QFETCH(int, byte);
    QFETCH(int, unicode);
    QCOMPARE(int(Ansi::charOf(static_cast<unsigned char>(byte)).unicode()), unicode);
    QCOMPARE(Ansi::byteOf(QChar(char16_t(unicode))), byte);
}

// A character without a byte becomes one "?", and a surrogate pair counts as one character: x,
// emoji, y is four UTF-16 units but three bytes. U+0080 is refused although U+0081 is not, because
// byte 0x80 already stands for the euro.
void TestAnsiText::unmappable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("C1 taken by the euro") << QString(QChar(0x80)) << QByteArray("?");
    QTest::newRow("C1 taken by a quote") << QString(QChar(0x93)) << QByteArray("?");
    // A hex escape runs on while hex digits follow; z ends it, where a letter from a to f would be
    // swallowed.
    QTest::newRow("Cyrillic") << QString::fromUtf8("a\xD0\x96z") << QByteArray("a?z");
    QTest::newRow("CJK") << QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87") << QByteArray("??");
    QTest::newRow("emoji is one character")
        << QString::fromUtf8("x\xF0\x9F\x98\x80y") << QByteArray("x?y");
    QTest::newRow("two emoji") << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80")
                               << QByteArray("??");
    // Only the lone half is replaced; the "a" after it must not be taken as its partner.
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + "a" << QByteArray("?a");
    QTest::newRow("lone low surrogate") << "a" + QString(QChar(0xDE00)) << QByteArray("a?");
    QTest::newRow("high at the end") << "a" + QString(QChar(0xD83D)) << QByteArray("a?");
    QTest::newRow("paragraph separator") << QString(QChar(0x2029)) << QByteArray("?");
    QTest::newRow("euro kept") << QString::fromUtf8("\xE2\x82\xAC") << QByteArray("\x80");
}

void TestAnsiText::unmappable()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Ansi::fromUnicode(text), bytes);
}

QTEST_GUILESS_MAIN(TestAnsiText)
#include "tst_ansitext.moc"
