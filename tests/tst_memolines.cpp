// The memo's search and line sort over its text as the user sees it: byte positions with CR LF
// as two, lone CR and LF as the characters they are, and text that edits have scattered.
#include "platform/widgets/Memo.h"

#include <QTest>
#include <QTextCursor>

#include <algorithm>
#include <random>

namespace {

// The text with `n` bytes at `at` typed in after the rest, so the document keeps it in pieces.
void setTextScattered(Memo& m, const QByteArray& text, int at, int n)
{
    m.setText(text.left(at) + text.mid(at + n));
    m.setSelection(at, 0);
    m.insertAtCaret(text.mid(at, n));
}

} // namespace

class TestMemoLines : public QObject {
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void findInScatteredText();
    void findInLongText();
    void longTextComesBackWhole();
    void softBreaksInLongText_data();
    void softBreaksInLongText();
    void storedTextMapsEveryStretch();
    void sort_data();
    void sort();
    void sortScatteredText();
    void sortManyLines();
};

void TestMemoLines::find_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("what");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("hit");
    QTest::newRow("at the start") << QByteArray("abab") << QByteArray("ab") << 0 << 0;
    QTest::newRow("after the start") << QByteArray("abab") << QByteArray("ab") << 1 << 2;
    QTest::newRow("none after") << QByteArray("abab") << QByteArray("ab") << 3 << -1;
    QTest::newRow("case counts") << QByteArray("Apple") << QByteArray("apple") << 0 << -1;
    QTest::newRow("CR LF counts two") << QByteArray("x\r\nab\r\nab") << QByteArray("ab") << 0 << 3;
    QTest::newRow("second line") << QByteArray("x\r\nab\r\nab") << QByteArray("ab") << 4 << 7;
    QTest::newRow("no-break space is itself") << QByteArray("a b a\xa0"
                                                            "b")
                                              << QByteArray("a\xa0"
                                                            "b")
                                              << 0 << 4;
    QTest::newRow("lone LF") << QByteArray("a\r\nb a\nb") << QByteArray("a\nb") << 0 << 5;
    QTest::newRow("lone CR") << QByteArray("a\r\nb a\rb") << QByteArray("a\rb") << 0 << 5;
    // Until the find box takes one line, a pasted two-line text finds what it always found.
    QTest::newRow("two lines across a line break")
        << QByteArray("ab\r\ncd ab\r\ncd") << QByteArray("b\r\nc") << 2 << 8;
    QTest::newRow("a trailing CR is half a line break")
        << QByteArray("xa\r\nb") << QByteArray("a\r") << 0 << 1;
    QTest::newRow("a leading LF is half a line break")
        << QByteArray("xa\r\nb") << QByteArray("\nb") << 0 << 3;
    QTest::newRow("from inside a line break")
        << QByteArray("a\r\nb") << QByteArray("\nb") << 2 << 2;
    QTest::newRow("past the end") << QByteArray("ab") << QByteArray("b") << 5 << -1;
    QTest::newRow("empty text") << QByteArray() << QByteArray("a") << 0 << -1;
    QTest::newRow("the text is whole") << QByteArray("ab") << QByteArray("abc") << 0 << -1;
}

void TestMemoLines::find()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, what);
    QFETCH(int, from);
    QFETCH(int, hit);
    Memo m;
    m.setText(text);
    QCOMPARE(m.find(what, from), hit);
    // The same as the bytes say, wherever the document keeps them.
    QCOMPARE(m.find(what, from), int(text.indexOf(what, from)));
}

void TestMemoLines::findInScatteredText()
{
    const QByteArray text = "one two\r\nthree\rfour\nfive six seven";
    QList<QByteArray> whats;
    for (qsizetype at = 0; at < text.size(); ++at)
        for (qsizetype n = 1; n <= 5 && at + n <= text.size(); ++n)
            whats << text.mid(at, n);
    // Text typed into the middle of a line leaves it in pieces around the caret.
    Memo m;
    setTextScattered(m, text, 10, 4);
    QCOMPARE(m.text(), text);
    for (const QByteArray& what : whats)
        for (int from = 0; from <= text.size(); ++from)
            QCOMPARE(m.find(what, from), int(text.indexOf(what, from)));
}

void TestMemoLines::findInLongText()
{
    // A long text is searched in stretches of 2^21 characters at once: hits that begin just
    // before, at and after every 2^20th character, in text kept in one piece and in text
    // scattered by typing across a stretch's end, come out as the bytes say, earliest first.
    constexpr qsizetype kLine = 98; // letters, then CR LF: 99 characters in the document
    constexpr qsizetype kSize = 5 << 20;
    QByteArray base;
    base.reserve(kSize);
    for (qsizetype i = 0; base.size() < kSize; ++i)
        base += (i % 100 < kLine) ? char('a' + i % 100 % 26) : (i % 100 == kLine ? '\r' : '\n');
    const auto byteOf = [](qsizetype character) { return character + character / (kLine + 1); };
    const QByteArray needle = "NEEDLE";
    for (const int shift : { -5, -1, 0, 1 }) {
        QByteArray text = base;
        for (qsizetype m = 1; m * (1 << 20) < kSize - 100; ++m) {
            const qsizetype at = byteOf(m * (1 << 20) + shift);
            const qsizetype inLine = at % 100;
            // Within one line, so that the hit is one run of characters.
            if (inLine + needle.size() <= kLine) text.replace(at, needle.size(), needle);
        }
        for (const bool scattered : { false, true }) {
            Memo m;
            if (scattered)
                setTextScattered(m, text, int(byteOf((2 << 20) - 3)), 7);
            else
                m.setText(text);
            QVERIFY(m.text() == text);
            int from = 0;
            for (int n = 0; n < 12; ++n) {
                const int hit = m.find(needle, from);
                QCOMPARE(hit, int(text.indexOf(needle, from)));
                if (hit < 0) break;
                from = hit + 1;
            }
            QCOMPARE(m.find("none such", 0), -1);
        }
    }
}

void TestMemoLines::longTextComesBackWhole()
{
    // A long text is read back in stretches on every core: every byte value, lone CR and LF,
    // CR before CR LF, in text scattered by typing, comes back in its place.
    std::mt19937 rng(11);
    QByteArray text;
    while (text.size() < (6 << 20)) {
        for (int n = int(rng() % 90); n > 0; --n)
            text += char(rng() % 256);
        text += rng() % 4 == 0 ? "\r\r\n" : "\r\n";
    }
    Memo m;
    setTextScattered(m, text, 3 << 20, 1000);
    QVERIFY(m.text() == text);
    // A character pair the code page has no place for (put in past the editor's own input)
    // is one '?', as in the text read whole.
    QTextCursor c(m.document());
    c.setPosition(4 << 20);
    c.insertText(QString::fromUtf16(u"\U0001F600"));
    const QByteArray read = m.text();
    QCOMPARE(read.size(), text.size() + 1);
    QVERIFY(read == Memo::fromDocument(m.document()->toRawText()));
}

void TestMemoLines::softBreaksInLongText_data()
{
    QTest::addColumn<QList<qsizetype>>("at");
    // Where soft line breaks (two bytes each, never made by our editors) are put in, as
    // fractions of the text in 1/1000: in the first stretch, in the last one, at the very end.
    QTest::newRow("first stretch") << QList<qsizetype> { 1 };
    QTest::newRow("last stretch") << QList<qsizetype> { 999 };
    QTest::newRow("at the end") << QList<qsizetype> { 1000 };
    QTest::newRow("many, everywhere") << QList<qsizetype> { 0, 100, 333, 500, 501, 999, 1000 };
}

void TestMemoLines::softBreaksInLongText()
{
    // The bytes of a long text are counted from its block breaks; a soft break makes a stretch
    // longer than counted, which must be caught (never written past its room) and read as a
    // line break, as in the text read whole.
    QFETCH(QList<qsizetype>, at);
    QByteArray text;
    while (text.size() < (5 << 20))
        text += "a line of the list\r\n";
    Memo m;
    m.setText(text);
    const qsizetype chars = m.document()->characterCount() - 1;
    for (auto it = at.crbegin(); it != at.crend(); ++it) {
        QTextCursor c(m.document());
        c.setPosition(int(chars * *it / 1000));
        c.insertText(QString(QChar(QChar::LineSeparator)));
    }
    const QByteArray read = m.text();
    QCOMPARE(read.size(), text.size() + 2 * at.size());
    QVERIFY(read == Memo::fromDocument(m.document()->toRawText()));
}

void TestMemoLines::storedTextMapsEveryStretch()
{
    // The stored form comes from the text's bytes mapped in place, stretch by stretch, short
    // and long texts alike, and in the text read whole when a stretch came out other than
    // counted (a character pair the code page has no place for).
    const auto complement = [](char* bytes, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char(~bytes[i]);
    };
    const auto complemented = [](QByteArray bytes) {
        for (char& c : bytes)
            c = char(~c);
        return bytes;
    };
    std::mt19937 rng(5);
    QByteArray text;
    while (text.size() < (4 << 20)) {
        for (int n = int(rng() % 70); n > 0; --n)
            text += char(rng() % 256);
        text += rng() % 5 == 0 ? "\n\r" : "\r\n";
    }
    for (const qsizetype size : { qsizetype(0), qsizetype(7), qsizetype(1 << 20), text.size() }) {
        Memo m;
        m.setText(text.left(size));
        QVERIFY(m.storedText(complement) == complemented(text.left(size)));
    }
    Memo m;
    m.setText(text);
    QTextCursor c(m.document());
    c.setPosition(2 << 20);
    c.insertText(QString::fromUtf16(u"\U0001F600"));
    QVERIFY(m.storedText(complement) == complemented(m.text()));
}

void TestMemoLines::sort_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("sorted");
    QTest::newRow("banana, Cherry, apple")
        << QByteArray("banana\r\nCherry\r\napple") << QByteArray("apple\r\nbanana\r\nCherry\r\n");
    QTest::newRow("a final break starts no line")
        << QByteArray("b\r\na\r\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("empty lines first, duplicates kept")
        << QByteArray("banana\r\nCherry\r\napple\r\n\r\nbanana")
        << QByteArray("\r\napple\r\nbanana\r\nbanana\r\nCherry\r\n");
    QTest::newRow("one empty line") << QByteArray("\r\n") << QByteArray("\r\n");
    QTest::newRow("one line") << QByteArray("x") << QByteArray("x\r\n");
    QTest::newRow("equal lines keep their order")
        << QByteArray("B\r\na\r\nb\r\nA") << QByteArray("a\r\nA\r\nB\r\nb\r\n");
    QTest::newRow("lone CR and LF stay inside their lines")
        << QByteArray("b\rz\r\na\nz\r\na") << QByteArray("a\r\na\nz\r\nb\rz\r\n");
    QTest::newRow("every code-page byte")
        << QByteArray("\xff\r\n\xe9\r\n\x80\r\nz") << QByteArray("z\r\n\xe9\r\n\xff\r\n\x80\r\n");
}

void TestMemoLines::sort()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, sorted);
    Memo m;
    m.setText(text);
    m.sortLines(QLocale::c());
    QCOMPARE(m.text(), sorted);
}

void TestMemoLines::sortScatteredText()
{
    const QByteArray text = "delta\r\nalpha bravo\r\ncharlie\r\nbravo";
    Memo m;
    setTextScattered(m, text, 9, 5);
    QCOMPARE(m.text(), text);
    m.sortLines(QLocale(QStringLiteral("en_US")));
    QCOMPARE(m.text(), QByteArray("alpha bravo\r\nbravo\r\ncharlie\r\ndelta\r\n"));
}

void TestMemoLines::sortManyLines()
{
    // Enough lines that the sorted text is written on several cores: every line in its place,
    // every byte as it was (a code-page letter, a lone CR and LF, 0xFF).
    constexpr int kCount = 70000;
    QList<int> numbers;
    for (int i = 0; i < kCount; ++i)
        numbers << i;
    std::mt19937 rng(3);
    std::shuffle(numbers.begin(), numbers.end(), rng);
    const auto line = [](int n) {
        return QByteArray::number(n).rightJustified(6, '0') + (n % 2 ? "\xe9\r" : "\n\xff");
    };
    QByteArray text, sorted;
    for (int n : numbers)
        text += line(n) + "\r\n";
    for (int n = 0; n < kCount; ++n)
        sorted += line(n) + "\r\n";
    Memo m;
    m.setText(text);
    m.sortLines(QLocale::c());
    QVERIFY(m.text() == sorted);
}

QTEST_MAIN(TestMemoLines)
#include "tst_memolines.moc"
