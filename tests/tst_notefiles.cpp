// The note list and settings byte formats, the size line and the password line.
#include "app/core/NoteFiles.h"
#include "base/Failure.h"

#include <QTest>

using namespace NoteFiles;

namespace {

using OptBytes = std::optional<QByteArray>;

// Checks how settings text is coded, split, read and written again, and how an entry is checked
// against the stored password. The text has CR LF between its lines: the size first, then a
// password as it is or a verifier, a line holding its hash, then lines that are carried along.
// InvertText turns this text into the file's bytes and back, while readSettings and
// makeSettingsText work on the plain text. The password cost is shared by all tests, so those that
// hash often lower it and cleanup() restores it.
QByteArray bytes(std::initializer_list<unsigned char> list)
{
    QByteArray out;
    for (unsigned char c : list)
        out += char(c);
    return out;
}

} // namespace

// Qt Test columns hold values by meta-type. OptBytes is an alias of this same type, and the macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TestNoteFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void invertText_data();
    void invertText();
    void invertAllBytesRoundTrip();

    void strToInt_data();
    void strToInt();

    void clampTextSize_data();
    void clampTextSize();

    void readSettings_data();
    void readSettings();

    void defaultCostIsInteractive();

    void passwordMatches_data();
    void passwordMatches();
    void verifierMatchesOnlyItsPassword();
    void damagedVerifierMatchesNothing();

    void settingsLine2_data();
    void settingsLine2();
    void freshVerifiersDiffer();
    void earlierFormPasswordLeavesTheFile();
    void settingsCarryLinesAfterTheSecond_data();
    void settingsCarryLinesAfterTheSecond();
    void settingsFileOfSize14NoPassword();
};

void TestNoteFiles::initTestCase()
{
    // Must run before any test changes the cost.
    QCOMPARE(passwordCost().opsLimit, interactiveCost().opsLimit);
    QCOMPARE(passwordCost().memLimit, interactiveCost().memLimit);
}

void TestNoteFiles::cleanup()
{
    // Qt Test calls this after each test row, also when a check failed and the slot returned
    // early, so a lowered cost cannot reach the next test.
    setPasswordCost(interactiveCost());
}

void TestNoteFiles::invertText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // Each byte b becomes 255 - b: 'a' is 0x61 and gives 0x9E, CR is 0x0D and gives 0xF2.
    QTest::newRow("ab CR LF c") << QByteArray("ab\r\nc") << bytes({ 0x9E, 0x9D, 0xF2, 0xF5, 0x9C });
    // A zero byte may stand in the text as well as in the result, so lengths must come from the
    // QByteArray and not from a terminator.
    QTest::newRow("FF and 00") << bytes({ 0xFF, 'x', 0x00 }) << bytes({ 0x00, 0x87, 0xFF });
    QTest::newRow("14 CR LF") << QByteArray("14\r\n") << bytes({ 0xCE, 0xCB, 0xF2, 0xF5 });
}

void TestNoteFiles::invertText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, stored);
    QCOMPARE(InvertText(text), stored);
    // Since 255 - (255 - b) is b, one function serves for both directions.
    QCOMPARE(InvertText(stored), text);
}

void TestNoteFiles::invertAllBytesRoundTrip()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QByteArray stored = InvertText(all);
    QCOMPARE(stored.size(), 256);
    for (int b = 0; b < 256; ++b)
        QCOMPARE(static_cast<unsigned char>(stored[b]), static_cast<unsigned char>(255 - b));
    QCOMPARE(InvertText(stored), all);
}

void TestNoteFiles::strToInt_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("value");

    QTest::newRow("20") << QByteArray("20") << true << 20;
    QTest::newRow("leading spaces") << QByteArray("  20") << true << 20;
    QTest::newRow("plus") << QByteArray("+20") << true << 20;
    QTest::newRow("minus") << QByteArray("-20") << true << -20;
    QTest::newRow("spaces then sign") << QByteArray("  -7") << true << -7;
    QTest::newRow("leading zeros") << QByteArray("0014") << true << 14;
    QTest::newRow("minus zero") << QByteArray("-0") << true << 0;
    QTest::newRow("int max") << QByteArray("2147483647") << true << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, and the value must have the
    // column's type, int.
    QTest::newRow("int min") << QByteArray("-2147483648") << true << int(-2147483647 - 1);
    QTest::newRow("many zeros then max")
        << QByteArray("000000000002147483647") << true << 2147483647;
    // Hex is marked by $, x, X, 0x or 0X, so $14 is 1 * 16 + 4 = 20.
    QTest::newRow("$ hex") << QByteArray("$14") << true << 20;
    QTest::newRow("x hex") << QByteArray("x14") << true << 20;
    QTest::newRow("X hex") << QByteArray("X1a") << true << 26;
    QTest::newRow("0x hex") << QByteArray("0x1A") << true << 26;
    QTest::newRow("0X hex") << QByteArray("0XfF") << true << 255;
    QTest::newRow("spaces then hex") << QByteArray("   $10") << true << 16;
    QTest::newRow("hex max positive") << QByteArray("$7FFFFFFF") << true << 2147483647;
    // Hex digits give the 32-bit pattern, not a magnitude: $80000000 is the smallest int and
    // $FFFFFFFF is -1. Decimal input beyond the int range is refused instead.
    QTest::newRow("hex bit pattern min") << QByteArray("$80000000") << true << int(-2147483647 - 1);
    QTest::newRow("hex all ones") << QByteArray("$FFFFFFFF") << true << -1;
    QTest::newRow("hex leading zeros") << QByteArray("$0000000000FF") << true << 255;

    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("spaces only") << QByteArray("   ") << false << 0;
    // Spaces are accepted only in front; one behind the digits, or a tab in front, refuses the
    // line.
    QTest::newRow("trailing space") << QByteArray("20 ") << false << 0;
    QTest::newRow("tab before") << QByteArray("\t20") << false << 0;
    QTest::newRow("sign only") << QByteArray("-") << false << 0;
    QTest::newRow("space after sign") << QByteArray("- 20") << false << 0;
    QTest::newRow("two signs") << QByteArray("+-20") << false << 0;
    QTest::newRow("letters") << QByteArray("twenty") << false << 0;
    QTest::newRow("digits then letter") << QByteArray("20a") << false << 0;
    QTest::newRow("decimal point") << QByteArray("20.0") << false << 0;
    QTest::newRow("int max + 1") << QByteArray("2147483648") << false << 0;
    QTest::newRow("int min - 1") << QByteArray("-2147483649") << false << 0;
    QTest::newRow("huge") << QByteArray("99999999999999999999999") << false << 0;
    QTest::newRow("$ alone") << QByteArray("$") << false << 0;
    QTest::newRow("0x alone") << QByteArray("0x") << false << 0;
    // A sign goes with decimal digits only.
    QTest::newRow("signed hex") << QByteArray("-$10") << false << 0;
    QTest::newRow("plus hex") << QByteArray("+0x10") << false << 0;
    // Nine digits are too many here, yet the twelve of $0000000000FF pass: the value counts, not
    // the number of digits.
    QTest::newRow("hex 33 bits") << QByteArray("$100000000") << false << 0;
    QTest::newRow("hex bad digit") << QByteArray("$1G") << false << 0;
    QTest::newRow("hex trailing space") << QByteArray("$10 ") << false << 0;
    // The explicit length keeps the zero byte, at which the constructor would otherwise stop.
    QTest::newRow("NUL after digits") << QByteArray("20\0", 3) << false << 0;
    QTest::newRow("CR after digits") << QByteArray("20\r") << false << 0;
}

void TestNoteFiles::strToInt()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, accepted);
    QFETCH(int, value);
    const std::optional<qint32> got = StrToInt(line);
    QCOMPARE(got.has_value(), accepted);
    // The 0 in the refused rows is only a filler and is not compared.
    if (accepted) QCOMPARE(*got, value);
}

void TestNoteFiles::clampTextSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("clamped");
    QTest::newRow("lowest") << 8 << 8;
    QTest::newRow("highest") << 36 << 36;
    // Out-of-range sizes move to the nearer limit, 8 or 36; they are not replaced by the default
    // of 14.
    QTest::newRow("below") << 7 << 8;
    QTest::newRow("above") << 37 << 36;
    QTest::newRow("negative") << -1 << 8;
    QTest::newRow("int min") << int(-2147483647 - 1) << 8;
    QTest::newRow("int max") << 2147483647 << 36;
}

void TestNoteFiles::clampTextSize()
{
    QFETCH(int, size);
    QFETCH(int, clamped);
    // Inside the class the slot's own name hides the free function, so the call has to be
    // qualified.
    QCOMPARE(NoteFiles::clampTextSize(size), clamped);
}

void TestNoteFiles::readSettings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<OptBytes>("refused");
    QTest::addColumn<OptBytes>("password");

    // An absent value differs from an empty one: "20" has no second line and gives none, while
    // "20\r\n" has an empty one and gives "".
    const OptBytes none;
    // Empty text yields the default of 14 without a refusal, whereas an empty size line before a
    // password is reported as refused.
    QTest::newRow("empty") << QByteArray() << 14 << none << none;
    QTest::newRow("one line") << QByteArray("20") << 20 << none << none;
    QTest::newRow("line 2 empty") << QByteArray("20\r\n") << 20 << none << OptBytes("");
    QTest::newRow("earlier password") << QByteArray("20\r\npw") << 20 << none << OptBytes("pw");
    QTest::newRow("third line ignored")
        << QByteArray("20\r\npw\r\nx") << 20 << none << OptBytes("pw");
    QTest::newRow("empty line 3") << QByteArray("20\r\npw\r\n") << 20 << none << OptBytes("pw");
    QTest::newRow("leading spaces") << QByteArray("  20\r\npw") << 20 << none << OptBytes("pw");
    QTest::newRow("trailing space refused, password kept")
        << QByteArray("20 \r\npw") << 14 << OptBytes("20 ") << OptBytes("pw");
    QTest::newRow("refused one line") << QByteArray("abc") << 14 << OptBytes("abc") << none;
    QTest::newRow("empty size line")
        << QByteArray("\r\npw") << 14 << OptBytes("") << OptBytes("pw");
    QTest::newRow("lone CR is not a break")
        << QByteArray("20\rpw") << 14 << OptBytes("20\rpw") << none;
    QTest::newRow("lone LF is not a break")
        << QByteArray("20\npw") << 14 << OptBytes("20\npw") << none;
    QTest::newRow("hex size") << QByteArray("$10\r\n") << 16 << none << OptBytes("");
    // A number outside the range is clamped, not refused, so no refused line is reported.
    QTest::newRow("below range") << QByteArray("2\r\n") << 8 << none << OptBytes("");
    QTest::newRow("above range") << QByteArray("400\r\n") << 36 << none << OptBytes("");
    QTest::newRow("negative") << QByteArray("-20\r\n") << 8 << none << OptBytes("");
    // 0xF2 0xF5 is CR LF only in coded form; in this already decoded text the two are ordinary
    // bytes. The 0x0D is not followed by a line feed and so does not end the line either.
    QTest::newRow("password of coded bytes")
        << QByteArray("14\r\n") + bytes({ 0xF2, 0xF5, 0xFF, 0x0D, 0x00 }) << 14 << none
        << OptBytes(bytes({ 0xF2, 0xF5, 0xFF, 0x0D, 0x00 }));
}

void TestNoteFiles::readSettings()
{
    QFETCH(QByteArray, text);
    QFETCH(int, size);
    QFETCH(OptBytes, refused);
    QFETCH(OptBytes, password);
    const SettingsRead r = NoteFiles::readSettings(text);
    QCOMPARE(r.size, size);
    QCOMPARE(r.refusedSizeLine, refused);
    QCOMPARE(r.storedPassword, password);
}

void TestNoteFiles::defaultCostIsInteractive()
{
    QCOMPARE(interactiveCost().opsLimit, static_cast<unsigned long long>(2));
    // 64 << 20 is 67108864 bytes, or 65536 KiB, the m value in the line below.
    QCOMPARE(interactiveCost().memLimit, 64ull << 20);
    // The line names the cost it was made with: t=2 passes over m=65536 KiB.
    const QByteArray line = makeVerifier("secret");
    QVERIFY2(line.startsWith("$argon2id$v=19$m=65536,t=2,p=1$"), line.constData());
    QVERIFY(NoteFiles::passwordMatches(line, "secret"));
}

void TestNoteFiles::passwordMatches_data()
{
    QTest::addColumn<OptBytes>("stored");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("matches");

    setPasswordCost(cheapestCost());
    const OptBytes verifier = makeVerifier("Secret");
    // cleanup() follows test rows, not a _data slot, so the cost is put back here. The verifier
    // carries its own parameters and still matches under the other cost.
    setPasswordCost(interactiveCost());

    // With no password stored, or an empty one, only the empty entry matches; a single space
    // already fails.
    QTest::newRow("none, empty entry") << OptBytes() << QByteArray() << true;
    QTest::newRow("none, any entry") << OptBytes() << QByteArray("a") << false;
    QTest::newRow("empty, empty entry") << OptBytes("") << QByteArray() << true;
    QTest::newRow("empty, space entry") << OptBytes("") << QByteArray(" ") << false;
    QTest::newRow("earlier, equal") << OptBytes("Secret") << QByteArray("Secret") << true;
    QTest::newRow("earlier, case differs") << OptBytes("Secret") << QByteArray("secret") << false;
    QTest::newRow("earlier, trailing space")
        << OptBytes("Secret") << QByteArray("Secret ") << false;
    QTest::newRow("earlier, leading space") << OptBytes(" Secret") << QByteArray("Secret") << false;
    QTest::newRow("earlier, prefix") << OptBytes("Secret") << QByteArray("Secre") << false;
    QTest::newRow("earlier, empty entry") << OptBytes("Secret") << QByteArray() << false;
    QTest::newRow("earlier, coded bytes")
        << OptBytes(bytes({ 0xF2, 0xF5, 0xFF })) << bytes({ 0xF2, 0xF5, 0xFF }) << true;
    // The marker alone does not make a verifier: these 18 bytes are compared as a plain password.
    QTest::newRow("earlier, 18 chars like a marker")
        << OptBytes("$argon2id$12345678") << QByteArray("$argon2id$12345678") << true;
    QTest::newRow("verifier, equal") << verifier << QByteArray("Secret") << true;
    QTest::newRow("verifier, case differs") << verifier << QByteArray("secret") << false;
    QTest::newRow("verifier, trailing space") << verifier << QByteArray("Secret ") << false;
    QTest::newRow("verifier, empty entry") << verifier << QByteArray() << false;
    // Knowing the stored line must not be enough: it is hashed like any other entry and does not
    // match.
    QTest::newRow("verifier, the line itself") << verifier << *verifier << false;
}

void TestNoteFiles::passwordMatches()
{
    QFETCH(OptBytes, stored);
    QFETCH(QByteArray, entry);
    QFETCH(bool, matches);
    QCOMPARE(NoteFiles::passwordMatches(stored, entry), matches);
}

void TestNoteFiles::verifierMatchesOnlyItsPassword()
{
    setPasswordCost(cheapestCost());
    // The password's bytes as they are: code-page bytes, a NUL inside.
    const QByteArray password = bytes({ 'a', 0x00, 0xF2, 0xFF, ' ' });
    const QByteArray line = makeVerifier(password);
    QVERIFY(isVerifier(line));
    // 18 bytes starting with the marker still count as a plain password, so a verifier has to be
    // longer.
    QVERIFY(line.size() > 18);
    for (char c : line)
        QVERIFY(c >= 0x20 && c <= 0x7E);
    QVERIFY(NoteFiles::passwordMatches(line, password));
    // Were the password cut at its zero byte, "a" would match.
    QVERIFY(!NoteFiles::passwordMatches(line, "a"));
    // The first four bytes lack only the trailing space, which therefore counts.
    QVERIFY(!NoteFiles::passwordMatches(line, password.left(4)));
}

void TestNoteFiles::damagedVerifierMatchesNothing()
{
    setPasswordCost(cheapestCost());
    const QByteArray line = makeVerifier("pw");
    QByteArray cut = line;
    cut.chop(4);
    // Shortened by four bytes, the line still looks like a verifier, so it must fail the hash
    // check and not fall back to a plain comparison.
    QVERIFY(isVerifier(cut));
    QVERIFY(!NoteFiles::passwordMatches(cut, "pw"));
    // Whatever stands after a zero byte would be ignored by the hash library: refuse the line.
    QVERIFY(!NoteFiles::passwordMatches(line + QByteArray("\0x", 2), "pw"));
    QVERIFY(!NoteFiles::passwordMatches(QByteArray("$argon2id$garbage-garbage"), "pw"));
    QVERIFY(!NoteFiles::passwordMatches(QByteArray("$argon2id$garbage-garbage"), ""));
}

void TestNoteFiles::settingsLine2_data()
{
    QTest::addColumn<QByteArray>("newPassword");
    QTest::addColumn<OptBytes>("stored");
    // "verifier of X", "same" or "empty".
    QTest::addColumn<QString>("expect");
    QTest::addColumn<QByteArray>("matching");

    setPasswordCost(cheapestCost());
    const OptBytes verifier = makeVerifier("old");
    setPasswordCost(interactiveCost());

    QTest::newRow("new over none")
        << QByteArray("new") << OptBytes() << "verifier" << QByteArray("new");
    QTest::newRow("new over earlier")
        << QByteArray("new") << OptBytes("old") << "verifier" << QByteArray("new");
    QTest::newRow("new over verifier")
        << QByteArray("new") << verifier << "verifier" << QByteArray("new");
    // An empty new password means "keep what is stored", not "remove it". A stored verifier is
    // then written back byte for byte.
    QTest::newRow("verifier kept") << QByteArray() << verifier << "same" << QByteArray("old");
    // A password stored as plain text is replaced by its verifier at the next write, even when no
    // new password is given.
    QTest::newRow("earlier made verifier")
        << QByteArray() << OptBytes("old") << "verifier" << QByteArray("old");
    // A single space is a password like any other; nothing is trimmed.
    QTest::newRow("earlier space made verifier")
        << QByteArray() << OptBytes(" ") << "verifier" << QByteArray(" ");
    QTest::newRow("empty stays empty") << QByteArray() << OptBytes("") << "empty" << QByteArray();
    QTest::newRow("none gives empty") << QByteArray() << OptBytes() << "empty" << QByteArray();
}

void TestNoteFiles::settingsLine2()
{
    QFETCH(QByteArray, newPassword);
    QFETCH(OptBytes, stored);
    QFETCH(QString, expect);
    QFETCH(QByteArray, matching);
    setPasswordCost(cheapestCost());

    // Builds the text from which stored would have been read: one line if there is no password,
    // otherwise a second line with it.
    const QByteArray readText = stored ? "20\r\n" + *stored : QByteArray("20");
    const QByteArray text = makeSettingsText(20, newPassword, stored, readText);
    QVERIFY(text.startsWith("20\r\n"));
    // The first line and its break, "20\r\n", take four bytes; the check below shows that what
    // remains is a single line.
    const QByteArray line2 = text.mid(4);
    QVERIFY(!line2.contains("\r\n"));
    if (expect == "empty") {
        QCOMPARE(line2, QByteArray());
    } else if (expect == "same") {
        QCOMPARE(line2, *stored);
    } else {
        QVERIFY(isVerifier(line2));
        // Setting a new password over a verifier must not leave the old line in place.
        QVERIFY(line2 != stored.value_or(QByteArray()));
    }
    QVERIFY(NoteFiles::passwordMatches(line2, matching));
    if (!matching.isEmpty()) QVERIFY(!NoteFiles::passwordMatches(line2, matching + "x"));
    // What is written reads back as the same size and the same password.
    const SettingsRead back = NoteFiles::readSettings(text);
    QCOMPARE(back.size, 20);
    QVERIFY(!back.refusedSizeLine);
    // An absent password comes back as an empty one, because the text written always ends its
    // first line with a break.
    QCOMPARE(back.storedPassword, OptBytes(line2));
}

void TestNoteFiles::freshVerifiersDiffer()
{
    setPasswordCost(cheapestCost());
    const QByteArray a = makeSettingsText(14, "same", std::nullopt, QByteArray());
    const QByteArray b = makeSettingsText(14, "same", std::nullopt, QByteArray());
    // Each verifier gets a fresh salt, so equal passwords give different lines, and both still
    // match.
    QVERIFY(a != b);
    QVERIFY(NoteFiles::passwordMatches(a.mid(4), "same"));
    QVERIFY(NoteFiles::passwordMatches(b.mid(4), "same"));
}

void TestNoteFiles::earlierFormPasswordLeavesTheFile()
{
    setPasswordCost(cheapestCost());
    const QByteArray readText = "14\r\nZebraQuartz";
    const SettingsRead r = NoteFiles::readSettings(readText);
    const QByteArray text = makeSettingsText(r.size, QByteArray(), r.storedPassword, readText);
    QVERIFY(!text.contains("ZebraQuartz"));
    QVERIFY(!text.contains("Zebra"));
    QVERIFY(
        NoteFiles::passwordMatches(NoteFiles::readSettings(text).storedPassword, "ZebraQuartz"));
}

void TestNoteFiles::settingsCarryLinesAfterTheSecond_data()
{
    QTest::addColumn<QByteArray>("readText");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("none read") << QByteArray() << QByteArray("16\r\n");
    QTest::newRow("one line") << QByteArray("20") << QByteArray("16\r\n");
    QTest::newRow("line 2 empty") << QByteArray("20\r\n") << QByteArray("16\r\n");
    QTest::newRow("third line") << QByteArray("20\r\n\r\nx") << QByteArray("16\r\n\r\nx");
    QTest::newRow("empty third line") << QByteArray("20\r\n\r\n") << QByteArray("16\r\n\r\n");
    // Both literals are 13 bytes long and contain a zero byte, so the length has to be given. The
    // lone CR and the 0xFF must survive too.
    QTest::newRow("several, bytes kept")
        << QByteArray("20\r\n\r\nx\ry\r\n\0\xFF", 13) << QByteArray("16\r\n\r\nx\ry\r\n\0\xFF", 13);
}

void TestNoteFiles::settingsCarryLinesAfterTheSecond()
{
    QFETCH(QByteArray, readText);
    QFETCH(QByteArray, written);
    const SettingsRead r = NoteFiles::readSettings(readText);
    QCOMPARE(makeSettingsText(16, QByteArray(), r.storedPassword, readText), written);
}

void TestNoteFiles::settingsFileOfSize14NoPassword()
{
    const QByteArray text = makeSettingsText(14, QByteArray(), std::nullopt, QByteArray());
    // Size 14 without a password is "14\r\n", stored as exactly these four bytes.
    QCOMPARE(InvertText(text), bytes({ 0xCE, 0xCB, 0xF2, 0xF5 }));

    // A third line behind a verifier: the verifier stays and the line follows it.
    setPasswordCost(cheapestCost());
    const QByteArray verifier = makeVerifier("pw");
    const QByteArray readText = "20\r\n" + verifier + "\r\nx";
    const SettingsRead r = NoteFiles::readSettings(readText);
    QCOMPARE(makeSettingsText(r.size, QByteArray(), r.storedPassword, readText), readText);
}

// Nothing here needs a window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestNoteFiles)
#include "tst_notefiles.moc"
