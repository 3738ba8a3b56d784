// The real program as a process: SIGTERM and SIGHUP close it through the normal shut-down,
// so what the lists held is written, and its notices go to standard error.
#include "app/core/NoteFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestProcess : public QObject {
    Q_OBJECT

private slots:
    void signalRunsShutdown_data();
    void signalRunsShutdown();
};

void TestProcess::signalRunsShutdown_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestProcess::signalRunsShutdown()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QString prog = dir.path() + "/prog";
    QVERIFY(QDir().mkpath(prog));
    QVERIFY(QFile::copy(QStringLiteral(SCRIVLET_EXECUTABLE), prog + "/Veskme"));
    QFile::setPermissions(prog + "/Veskme", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto put = [](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Every file present, so start-up shows no box.
    put(prog + "/VS1.QZT", NoteFiles::InvertText("kept\r\nlist"));
    put(prog + "/VS2.QZT", QByteArray());
    put(prog + "/VS3.QZT", NoteFiles::InvertText("three"));
    put(prog + "/conf.qzt", "phrase\r\n");
    put(dir.path() + "/config/Scrivlet/INDUC.PVK", NoteFiles::InvertText("20\r\n"));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", dir.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", dir.path());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(prog + "/Veskme", {});
    QVERIFY(p.waitForStarted());
    QTest::qWait(1500); // up and running
    QCOMPARE(p.state(), QProcess::Running);
    ::kill(pid_t(p.processId()), signal);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QByteArray err = p.readAllStandardError();
    QVERIFY2(err.contains("List2 Empty"), err.constData());
    QFile vs1(prog + "/VS1.QZT");
    QVERIFY(vs1.open(QIODevice::ReadOnly));
    QCOMPARE(NoteFiles::InvertText(vs1.readAll()), QByteArray("kept\r\nlist"));
    QFile settings(dir.path() + "/config/Scrivlet/INDUC.PVK");
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(NoteFiles::InvertText(settings.readAll()), QByteArray("20\r\n"));
    QVERIFY(!QFile::exists(dir.path() + "/VS1.QZT")); // written into the program's folder only
}

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
