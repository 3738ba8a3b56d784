// Start-up and shut-down of the window: the boxes in their order, the files byte for byte.
#include "WindowFixture.h"

#include "app/Program.h"
#include "app/core/NoteFiles.h"
#include "base/Failure.h"
#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/ktMBevel.h"
#include "platform/system/Application.h"
#include "platform/system/InstanceGuard.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/ToggleButtons.h"
#include "platform/widgets/UpDown.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <algorithm>

#include <unistd.h>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void firstRun();
    void listBytesSurvive_data();
    void listBytesSurvive();
    void typedTextIsStoredEncoded();
    void onlyOneEmptyList();
    void otherCurrentFolder();
    void writeFailureStopsTheRest_data();
    void writeFailureStopsTheRest();
    void writeProtectedListFile();
    void secondCopy();
    void sizeLines_data();
    void sizeLines();
    void thirdLineCarried();
    void earlierFormPasswordBecomesVerifier();
    void verifierWrittenBackUnchanged();
    void unreadableListLeftAlone();
    void unreadableSettingsKeepsPassword();
    void shownCentredWithHints();
    void passwordFieldsTakeEighteen();
    void storedSettingsAreRealProperties();
};

void TestStartup::firstRun()
{
    WindowFixture f;
    Tmainvesk* w = f.start();
    const QString settings = QDir::toNativeSeparators(f.env.settingsPath());
    QCOMPARE(f.boxTexts(),
        QStringList({ "Cannot open file VS1.QZT.", "Cannot open file VS2.QZT.",
            "Cannot open file VS3.QZT.", "Cannot open file " + settings + ".", "No File Loaded",
            "Cannot open file conf.qzt." }));
    QCOMPARE(f.env.boxes[0].kind, BoxKind::Failure);
    QCOMPARE(f.env.boxes[4].kind, BoxKind::Notice);
    for (const RecordedBox& b : f.env.boxes)
        QCOMPARE(b.caption, QStringLiteral("Veskme")); // before the title is set
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> Main"));
    QCOMPARE(w->UpDown1->position(), 14);
    QVERIFY(w->ListLMD->text().isEmpty());
    QVERIFY(f.env.playedWaves.isEmpty());

    f.env.boxes.clear();
    f.close();
    QCOMPARE(f.boxTexts(), QStringList({ "List1 Empty", "List2 Empty", "List3 Empty" }));
    for (const RecordedBox& b : f.env.boxes) {
        QCOMPARE(b.kind, BoxKind::Notice);
        QCOMPARE(b.caption, QStringLiteral("Scrivlet"));
    }
    for (const char* name : { "VS1.QZT", "VS2.QZT", "VS3.QZT", "conf.qzt" }) {
        QVERIFY2(f.env.fileExists(QString::fromLatin1(name)), name);
        QCOMPARE(f.env.fileBytes(QString::fromLatin1(name)).size(), 0);
    }
    QFile s(f.env.settingsPath());
    QVERIFY(s.open(QIODevice::ReadOnly));
    QCOMPARE(s.readAll(), QByteArray("\xCE\xCB\xF2\xF5"));
    // It holds the password verifier: owner-only, in an owner-only folder.
    QCOMPARE(s.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    const QFile::Permissions folder
        = QFileInfo(QFileInfo(f.env.settingsPath()).absolutePath()).permissions();
    QCOMPARE(folder & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
        QFile::Permissions());
}

void TestStartup::listBytesSurvive_data()
{
    QTest::addColumn<QByteArray>("text");
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    QTest::newRow("every byte") << all;
    QByteArray back(all);
    std::reverse(back.begin(), back.end());
    QTest::newRow("every byte backwards") << back;
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n");
    QTest::newRow("lone cr") << QByteArray("a\rb\r");
    QTest::newRow("lone lf") << QByteArray("\na\nb");
    QTest::newRow("lf cr") << QByteArray("a\n\rb");
    QTest::newRow("nul") << QByteArray("a\0b\0", 4);
    QTest::newRow("nbsp and ff") << QByteArray("\xA0x\xFF\xA0");
    QTest::newRow("mixed breaks") << QByteArray("\r\n\r\r\n\n\r\n\r");
}

void TestStartup::listBytesSurvive()
{
    QFETCH(QByteArray, text);
    WindowFixture f;
    f.putList(1, text);
    f.start();
    QCOMPARE(f.window()->Code->text(), text);
    f.close();
    QCOMPARE(f.listFileText(1), text);
    QCOMPARE(f.env.fileBytes(QStringLiteral("VS2.QZT")), NoteFiles::InvertText(text));
}

void TestStartup::typedTextIsStoredEncoded()
{
    WindowFixture f;
    Tmainvesk* w = f.start();
    w->Pager->setPageIndex(0);
    w->ListLMD->setFocus();
    QTest::keyClicks(w->ListLMD, QStringLiteral("ab"));
    QTest::keyClick(w->ListLMD, Qt::Key_Return);
    QTest::keyClicks(w->ListLMD, QStringLiteral("c"));
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u00E9"));
    QApplication::sendEvent(w->ListLMD, &press);
    f.close();
    QCOMPARE(f.env.fileBytes(QStringLiteral("VS1.QZT")), QByteArray("\x9E\x9D\xF2\xF5\x9C\x16"));
}

void TestStartup::onlyOneEmptyList()
{
    WindowFixture f;
    f.putList(0, "one");
    f.putList(2, "three");
    f.start();
    f.env.boxes.clear();
    f.close();
    QCOMPARE(f.boxTexts(), QStringList({ "List2 Empty" }));
    QCOMPARE(f.env.fileBytes(QStringLiteral("VS2.QZT")).size(), 0);
    QCOMPARE(f.listFileText(0), QByteArray("one"));
    QCOMPARE(f.listFileText(2), QByteArray("three"));
}

void TestStartup::otherCurrentFolder()
{
    WindowFixture f;
    f.putList(0, "from the program folder");
    QVERIFY(QDir().mkpath(f.env.dir.path() + "/elsewhere"));
    QVERIFY(QDir::setCurrent(f.env.dir.path() + "/elsewhere"));
    Tmainvesk* w = f.start();
    QCOMPARE(w->ListLMD->text(), QByteArray("from the program folder"));
    f.close();
    QVERIFY(!QFile::exists(f.env.dir.path() + "/elsewhere/VS1.QZT"));
    QVERIFY(f.env.fileExists(QStringLiteral("conf.qzt")));
}

void TestStartup::writeFailureStopsTheRest_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("createFailure");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("VS2 cannot be created") << "VS2.QZT" << true << QStringList { "VS1.QZT" };
    QTest::newRow("VS1 stops part way") << "VS1.QZT" << false << QStringList {};
    QTest::newRow("conf.qzt") << "conf.qzt" << true
                              << QStringList { "VS1.QZT", "VS2.QZT", "VS3.QZT" };
}

void TestStartup::writeFailureStopsTheRest()
{
    QFETCH(QString, failing);
    QFETCH(bool, createFailure);
    QFETCH(QStringList, written);
    WindowFixture f;
    for (int i = 0; i < 3; ++i)
        f.putList(i, "old");
    f.env.putFile(QStringLiteral("conf.qzt"), "old\r\n");
    f.putSettingsText("20\r\n");
    Tmainvesk* w = f.start();
    w->ListLMD->setText("new");
    w->Code->setText("new");
    w->third->setText("new");
    f.env.beforeWrite = [&](const QString& name) {
        if (name == failing) throw createFailure ? cannotCreate(name) : streamWriteError();
    };
    f.env.boxes.clear();
    f.close();
    QCOMPARE(f.env.writtenNames, written);
    QCOMPARE(f.boxTexts(),
        QStringList({ createFailure ? "Cannot create file " + failing + "."
                                    : QStringLiteral("Stream write error.") }));
    QCOMPARE(f.env.boxes[0].kind, BoxKind::Failure);
    QCOMPARE(f.settingsFileText(), QByteArray("20\r\n")); // the settings come last: untouched
}

void TestStartup::writeProtectedListFile()
{
    if (::geteuid() == 0)
        QSKIP("permissions do not stop root; the injected failure covers this case");
    WindowFixture f;
    for (int i = 0; i < 3; ++i)
        f.putList(i, "old");
    QFile::setPermissions(f.env.path("VS2.QZT"), QFile::ReadOwner);
    Tmainvesk* w = f.start();
    w->ListLMD->setText("new");
    f.env.boxes.clear();
    f.close();
    QCOMPARE(f.boxTexts(), QStringList({ "Cannot create file VS2.QZT." }));
    QCOMPARE(f.listFileText(0), QByteArray("new"));
    QCOMPARE(f.listFileText(1), QByteArray("old"));
    QVERIFY(!f.env.fileExists(QStringLiteral("conf.qzt")));
}

void TestStartup::secondCopy()
{
    FakeEnvironment env;
    env.putFile(QStringLiteral("VS1.QZT"), "\x9E");
    InstanceGuard running(env.markerFolder(), env.programFileName());
    QVERIFY(!running.otherRunning());
    QCOMPARE(Program::run(env), 0);
    QCOMPARE(env.boxes.size(), 1);
    QCOMPARE(env.boxes[0].kind, BoxKind::Notice);
    QCOMPARE(env.boxes[0].caption, QStringLiteral("Veskme"));
    QCOMPARE(env.boxes[0].text, QStringLiteral("Scrivlet  is Already Running"));
    QVERIFY(env.writtenNames.isEmpty());
    QCOMPARE(QDir(env.programFolder()).entryList(QDir::Files), QStringList({ "VS1.QZT" }));
    QCOMPARE(env.fileBytes(QStringLiteral("VS1.QZT")), QByteArray("\x9E"));

    // Another program file name is not a second copy of this one.
    InstanceGuard other(env.markerFolder(), QStringLiteral("Other"));
    QVERIFY(!other.otherRunning());
}

void TestStartup::sizeLines_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("one line") << QByteArray("20") << 20 << QString() << QByteArray("20\r\n");
    QTest::newRow("line and break")
        << QByteArray("20\r\n") << 20 << QString() << QByteArray("20\r\n");
    QTest::newRow("leading spaces")
        << QByteArray("  20\r\n") << 20 << QString() << QByteArray("20\r\n");
    QTest::newRow("trailing space")
        << QByteArray("20 \r\n") << 14 << "'20 ' is not a valid integer value."
        << QByteArray("14\r\n");
    QTest::newRow("hex") << QByteArray("$14\r\n") << 20 << QString() << QByteArray("20\r\n");
    QTest::newRow("too large") << QByteArray("99\r\n") << 36 << QString() << QByteArray("36\r\n");
    QTest::newRow("too small") << QByteArray("-3\r\n") << 8 << QString() << QByteArray("8\r\n");
}

void TestStartup::sizeLines()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, size);
    QFETCH(QString, failure);
    QFETCH(QByteArray, written);
    WindowFixture f;
    f.putSettingsText(settings);
    Tmainvesk* w = f.start();
    QCOMPARE(w->UpDown1->position(), size);
    QCOMPARE(w->Mem->fontSize(), size);
    QCOMPARE(w->Code->fontSize(), size);
    QCOMPARE(w->up->caption(), QString::number(size));
    QCOMPARE(f.boxTexts().contains(failure), !failure.isEmpty());
    QVERIFY(!f.boxTexts().contains(QStringLiteral("No File Loaded")));
    f.close();
    QCOMPARE(f.settingsFileText(), written);
}

void TestStartup::thirdLineCarried()
{
    WindowFixture f;
    f.putSettingsText("20\r\n\r\nthird\xF2\r\nfourth");
    f.start();
    f.close();
    QCOMPARE(f.settingsFileText(), QByteArray("20\r\n\r\nthird\xF2\r\nfourth"));
}

void TestStartup::earlierFormPasswordBecomesVerifier()
{
    WindowFixture f;
    f.putSettingsText("14\r\nmari\xF2gold");
    Tmainvesk* w = f.start();
    QVERIFY(NoteFiles::passwordMatches(w->storedPassword(), "mari\xF2gold"));
    f.close();
    const QList<QByteArray> lines = NoteFiles::splitLines(f.settingsFileText());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QByteArray("14"));
    QVERIFY(NoteFiles::isVerifier(lines[1]));
    QVERIFY(!lines[1].contains("mari"));
    QVERIFY(NoteFiles::passwordMatches(lines[1], "mari\xF2gold"));
}

void TestStartup::verifierWrittenBackUnchanged()
{
    NoteFiles::setPasswordCost(NoteFiles::cheapestCost());
    const QByteArray verifier = NoteFiles::makeVerifier("secret");
    WindowFixture f;
    f.putSettingsText("16\r\n" + verifier);
    f.start();
    f.close();
    QCOMPARE(f.settingsFileText(), "16\r\n" + verifier);
}

void TestStartup::unreadableListLeftAlone()
{
    WindowFixture f;
    // A folder in the list file's place exists but cannot be read as a file.
    QVERIFY(QDir().mkpath(f.env.path("VS1.QZT")));
    f.start();
    QVERIFY(f.boxTexts().contains(QStringLiteral("Cannot open file VS1.QZT.")));
    f.close();
    QVERIFY(QFileInfo(f.env.path("VS1.QZT")).isDir());
    QVERIFY(!f.env.writtenNames.contains(QStringLiteral("VS1.QZT")));
    QVERIFY(f.env.writtenNames.contains(QStringLiteral("VS2.QZT")));
}

void TestStartup::unreadableSettingsKeepsPassword()
{
    WindowFixture f;
    QVERIFY(QDir().mkpath(f.env.settingsPath()));
    Tmainvesk* w = f.start();
    f.close();
    QVERIFY(!f.env.writtenNames.contains(QDir::toNativeSeparators(f.env.settingsPath())));

    // A new password is worth writing: the write is attempted (and here refused by the folder).
    WindowFixture g;
    QVERIFY(QDir().mkpath(g.env.settingsPath()));
    w = g.start();
    w->pass->setText(QStringLiteral("newpass"));
    g.env.boxes.clear();
    g.close();
    QCOMPARE(g.boxTexts().last(),
        "Cannot create file " + QDir::toNativeSeparators(g.env.settingsPath()) + ".");
}

void TestStartup::shownCentredWithHints()
{
    WindowFixture f;
    Tmainvesk* w = f.start();
    const QRect screen = w->screen()->geometry();
    QCOMPARE(w->size(), QSize(1097, 724));
    QCOMPARE(w->x(), screen.x() + (screen.width() - 1097) / 2);
    QCOMPARE(w->y(), screen.y() + (screen.height() - 724) / 2);
    QCOMPARE(w->ed->toolTip(), QStringLiteral("Type Regularly\nUsed Phrases\nHere"));
    QCOMPARE(w->Passwud->toolTip(), QStringLiteral("Enter PassWord\nHere"));
    QCOMPARE(w->display->toolTip(), QString()); // switched on only by a long path
    // Hints show 10 ms after the pointer rests; the caret is on 530 ms and off 530 ms.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 10);
    QCOMPARE(QApplication::cursorFlashTime(), 1060);
}

void TestStartup::passwordFieldsTakeEighteen()
{
    WindowFixture f;
    Tmainvesk* w = f.start();
    for (Edit* field : { w->Passwud, w->pass }) {
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(field->text(), QStringLiteral("abcdefghijklmnopqr"));
        QCOMPARE(field->displayText(), QString(18, QLatin1Char('*')));
    }
}

// A stored setting applied by name must land on a declared property, never on a dynamic one
// that nothing reads (a misspelt name would otherwise pass unnoticed).
void TestStartup::storedSettingsAreRealProperties()
{
    WindowFixture f;
    Tmainvesk* w = f.start();
    const QSet<QByteArray> markers
        = { "windowless", "scrivletAlign", Application::SolidTrackProperty };
    for (QWidget* c : w->findChildren<QWidget*>()) {
        for (const QByteArray& name : c->dynamicPropertyNames())
            QVERIFY2(markers.contains(name) || name.startsWith("_q_"), // Qt's own bookkeeping
                qPrintable(c->objectName() + QStringLiteral(": ") + QString::fromLatin1(name)));
    }
    QCOMPARE(w->horiz->property("ColorFixed").toBool(), false);
    QCOMPARE(w->Kott->property("ColorFixed").toBool(), true);
    QCOMPARE(w->title->property("ShadowDeep").toInt(), 1);
    QCOMPARE(w->dater->property("BevelSize").toInt(), 5);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
