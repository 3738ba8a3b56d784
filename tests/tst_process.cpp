// The real program as a process: signals close it through the normal shut-down in every
// state, files are written beside a folder that takes no new file, and the instance marker
// lives only in a folder of the user's own.
#include "app/core/NoteFiles.h"
#include "platform/system/InstanceGuard.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

const uid_t kOtherUser = 65534; // nobody

bool isRoot()
{
    return ::geteuid() == 0;
}

// Whether the program can be run as another user here (needs root and setpriv).
bool canRunAsOther()
{
    if (!isRoot()) return false;
    return QProcess::execute(QStringLiteral("setpriv"),
               { "--reuid=65534", "--regid=65534", "--clear-groups", "--", "true" })
        == 0;
}

bool chattr(const QString& flag, const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("chattr"), { flag, path });
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A program folder with a copy of the executable, its own HOME, XDG_CONFIG_HOME and an
// XDG_RUNTIME_DIR of mode 0700; the program runs as this user or as another one.
struct Scratch {
    QTemporaryDir dir;
    QString prog, home, config, runtime;
    bool asOther = false;
    QStringList immutable; // made immutable here; freed again at the end
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    explicit Scratch(bool runAsOther = false)
        : asOther(runAsOther)
    {
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        prog = dir.path() + "/prog";
        home = dir.path() + "/home";
        config = home + "/config";
        runtime = dir.path() + "/run";
        for (const QString& d : { prog, home, config, runtime })
            QDir().mkpath(d);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        QFile::copy(QStringLiteral(SCRIVLET_EXECUTABLE), prog + "/Veskme");
        ::chmod(QFile::encodeName(prog + "/Veskme").constData(), 0755);
        if (asOther)
            for (const QString& d : { home, config, runtime })
                giveAway(d);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", config);
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.remove("XDG_CACHE_HOME");
    }
    ~Scratch()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
        for (const QString& path : immutable)
            chattr("-i", path);
    }
    void giveAway(const QString& path) const
    {
        if (asOther) ::chown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser);
    }
    QString settingsPath() const { return config + "/Scrivlet/INDUC.PVK"; }
    void put(const QString& path, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        giveAway(path);
    }
    QByteArray bytes(const QString& path) const
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Every file present, so start-up shows no box.
    void putAll()
    {
        put(prog + "/VS1.QZT", NoteFiles::InvertText("kept\r\nlist"));
        put(prog + "/VS2.QZT", QByteArray());
        put(prog + "/VS3.QZT", NoteFiles::InvertText("three"));
        put(prog + "/conf.qzt", "phrase\r\n");
        put(settingsPath(), NoteFiles::InvertText("20\r\n"));
        giveAway(config + "/Scrivlet");
    }
    bool start()
    {
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        if (asOther)
            p.start(QStringLiteral("setpriv"),
                { "--reuid=65534", "--regid=65534", "--clear-groups", "--", prog + "/Veskme" });
        else
            p.start(prog + "/Veskme", {});
        return p.waitForStarted();
    }
    void signal(int sig) const { ::kill(pid_t(p.processId()), sig); }
    // Ends normally within the time given.
    bool endsWithin(int ms)
    {
        return p.waitForFinished(ms) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QStringList progFiles() const
    {
        QStringList files = QDir(prog).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        return files;
    }
};

// Started, given time to come up (to its first box, if it shows one), then signalled.
void startAndSignal(Scratch& s, int sig)
{
    QVERIFY(s.start());
    QTest::qWait(1500);
    QCOMPARE(s.p.state(), QProcess::Running);
    s.signal(sig);
}

const int kEndWithin = 2000;

} // namespace

class TestProcess : public QObject {
    Q_OBJECT

private slots:
    void signalRunsShutdown_data();
    void signalRunsShutdown();
    void signalRightAfterStartWritesTheListsBack();
    void signalDuringStartupBox();
    void signalEndsSecondCopy();
    void folderTakesNoNewFile_data();
    void folderTakesNoNewFile();
    void protectedFileInWritableFolder();
    void fullDisk();
    void killedExitLeavesNoLitter();
    void markerFolderNotOurOwn_data();
    void markerFolderNotOurOwn();
};

void TestProcess::signalRunsShutdown_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestProcess::signalRunsShutdown()
{
    QFETCH(int, signal);
    Scratch s;
    s.putAll();
    startAndSignal(s, signal);
    QVERIFY(s.endsWithin(kEndWithin));
    const QByteArray err = s.p.readAllStandardError();
    QCOMPARE(err.count("List2 Empty"), 1);
    QCOMPARE(NoteFiles::InvertText(s.bytes(s.prog + "/VS1.QZT")), QByteArray("kept\r\nlist"));
    QCOMPARE(NoteFiles::InvertText(s.bytes(s.settingsPath())), QByteArray("20\r\n"));
    QVERIFY(!QFile::exists(s.dir.path() + "/VS1.QZT")); // written into the program's folder only
    QCOMPARE(s.progFiles(), QStringList({ "VS1.QZT", "VS2.QZT", "VS3.QZT", "Veskme", "conf.qzt" }));
}

// Ten megabytes of every byte value, lone and paired CR and LF among them, never shown: the
// signal comes before the lists are in their editors, and each goes back byte for byte.
void TestProcess::signalRightAfterStartWritesTheListsBack()
{
    QByteArray stored(10 << 20, Qt::Uninitialized);
    QRandomGenerator(1103).fillRange(reinterpret_cast<quint32*>(stored.data()), stored.size() / 4);
    for (qsizetype i = 0; i < stored.size(); i += 97)
        stored[i] = char(~'\r');
    for (qsizetype i = 1; i < stored.size(); i += 89)
        stored[i] = char(~'\n');
    const QByteArray second = NoteFiles::InvertText("second\r\nlist\r\n");
    Scratch s;
    s.put(s.prog + "/VS1.QZT", stored);
    s.put(s.prog + "/VS2.QZT", second);
    s.put(s.prog + "/VS3.QZT", stored.right(3 << 20));
    s.put(s.prog + "/conf.qzt", QByteArray());
    s.put(s.settingsPath(), NoteFiles::InvertText("14\r\n"));
    QVERIFY(s.start());
    // The instance marker is taken once the signals are handled, just before the files are read.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(s.runtime + "/Veskme.lock"), 20000);
    QTest::qWait(50);
    s.signal(SIGTERM);
    QVERIFY(s.endsWithin(20000));
    QVERIFY(s.bytes(s.prog + "/VS1.QZT") == stored);
    QCOMPARE(s.bytes(s.prog + "/VS2.QZT"), second);
    QVERIFY(s.bytes(s.prog + "/VS3.QZT") == stored.right(3 << 20));
}

// First run: the signal comes while "Cannot open file VS1.QZT." waits for an answer.
void TestProcess::signalDuringStartupBox()
{
    Scratch s;
    startAndSignal(s, SIGTERM);
    QVERIFY(s.endsWithin(kEndWithin));
    for (const char* name : { "VS1.QZT", "VS2.QZT", "VS3.QZT", "conf.qzt" }) {
        QVERIFY2(QFile::exists(s.prog + "/" + name), name);
        QCOMPARE(s.bytes(s.prog + "/" + name).size(), 0);
    }
    QCOMPARE(s.bytes(s.settingsPath()), QByteArray("\xCE\xCB\xF2\xF5"));
    // The rest of start-up and the shut-down's notices went to standard error, once each.
    const QByteArray err = s.p.readAllStandardError();
    for (const char* text : { "Cannot open file VS2.QZT.", "No File Loaded", "List1 Empty",
             "List2 Empty", "List3 Empty" })
        QVERIFY2(err.count(text) == 1, err.constData());
}

// The second copy's notice: the signal just ends it, and it reads and writes nothing.
void TestProcess::signalEndsSecondCopy()
{
    Scratch s;
    InstanceGuard running(s.runtime, QStringLiteral("Veskme"));
    QVERIFY(running.holds());
    startAndSignal(s, SIGTERM);
    QVERIFY(s.endsWithin(kEndWithin));
    QCOMPARE(s.progFiles(), QStringList({ "Veskme" }));
    QVERIFY(!QFile::exists(s.settingsPath()));
}

// The user's own files in a program folder the user cannot add to: the files are rewritten
// where they stand; a write-protected one still gives its box.
void TestProcess::folderTakesNoNewFile_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("protectVS2");
    QTest::addColumn<bool>("leftover");
    for (bool protect : { false, true }) {
        const char* tail = protect ? ", VS2 write-protected" : "";
        QTest::newRow(qPrintable(QStringLiteral("not permitted%1").arg(tail)))
            << "not permitted" << protect << false;
        QTest::newRow(qPrintable(QStringLiteral("immutable folder%1").arg(tail)))
            << "immutable" << protect << false;
    }
    // A killed run left our temporary file before the folder stopped taking new files.
    QTest::newRow("not permitted, leftover temporary file") << "not permitted" << false << true;
    QTest::newRow("immutable folder, leftover temporary file") << "immutable" << false << true;
}

void TestProcess::folderTakesNoNewFile()
{
    QFETCH(QString, route);
    QFETCH(bool, protectVS2);
    QFETCH(bool, leftover);
    const bool immutableRoute = route == "immutable";
    if (!immutableRoute && isRoot() && !canRunAsOther())
        QSKIP("root here, and setpriv cannot run the program as another user");
    if (immutableRoute && !isRoot()) QSKIP("only root can make a folder immutable");
    Scratch s(!immutableRoute && isRoot());
    const QByteArray vs1 = NoteFiles::InvertText("kept\r\nlist");
    const QByteArray vs2 = NoteFiles::InvertText("second");
    s.put(s.prog + "/VS1.QZT", vs1);
    s.put(s.prog + "/VS2.QZT", vs2);
    s.put(s.prog + "/VS3.QZT", NoteFiles::InvertText("three"));
    s.put(s.prog + "/conf.qzt", "lone\n");
    s.put(s.settingsPath(), NoteFiles::InvertText("20\r\n"));
    s.giveAway(s.config + "/Scrivlet");
    if (leftover) s.put(s.prog + "/VS1.QZT.scrivlet-tmp", "half a list");
    const QStringList files = s.progFiles();
    // An hour ago, so that a rewrite shows in the modification time.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& f : files) {
        const utimbuf times { before.toSecsSinceEpoch(), before.toSecsSinceEpoch() };
        ::utime(QFile::encodeName(s.prog + "/" + f).constData(), &times);
    }
    struct stat old = {};
    QCOMPARE(::stat(QFile::encodeName(s.prog + "/VS1.QZT").constData(), &old), 0);

    if (immutableRoute) {
        if (protectVS2) {
            if (!chattr("+i", s.prog + "/VS2.QZT")) QSKIP("chattr +i is refused here");
            s.immutable << s.prog + "/VS2.QZT";
        }
        if (!chattr("+i", s.prog)) QSKIP("chattr +i is refused here");
        s.immutable << s.prog;
    } else {
        // Owned by root (or, unprivileged, by us with no write permission): no new entry.
        ::chmod(QFile::encodeName(s.prog).constData(), 0555);
        if (protectVS2) ::chmod(QFile::encodeName(s.prog + "/VS2.QZT").constData(), 0444);
    }

    startAndSignal(s, SIGTERM);
    QVERIFY(s.endsWithin(kEndWithin));
    const QByteArray err = s.p.readAllStandardError();
    QCOMPARE(s.progFiles(),
        files); // no new file, and a leftover of ours stays where the folder keeps it
    struct stat now = {};
    QCOMPARE(::stat(QFile::encodeName(s.prog + "/VS1.QZT").constData(), &now), 0);
    QCOMPARE(now.st_ino, old.st_ino);
    QVERIFY(now.st_mtime > old.st_mtime);
    QCOMPARE(s.bytes(s.prog + "/VS1.QZT"), vs1);
    QCOMPARE(s.bytes(s.prog + "/VS2.QZT"), vs2);
    if (protectVS2) {
        QVERIFY2(err.count("Cannot create file VS2.QZT.") == 1, err.constData());
        // What comes after it is not written.
        QCOMPARE(s.bytes(s.prog + "/conf.qzt"), QByteArray("lone\n"));
    } else {
        QVERIFY2(
            !err.contains("Cannot create") && !err.contains("Stream write error"), err.constData());
        QCOMPARE(s.bytes(s.prog + "/conf.qzt"), QByteArray("lone\r\n"));
        QCOMPARE(NoteFiles::InvertText(s.bytes(s.settingsPath())), QByteArray("20\r\n"));
    }
}

// A write-protected list where the folder takes new files: its box, and the file as it was.
void TestProcess::protectedFileInWritableFolder()
{
    if (isRoot() && !canRunAsOther())
        QSKIP("root here, and setpriv cannot run the program as another user");
    Scratch s(isRoot());
    s.putAll();
    const QByteArray vs2 = NoteFiles::InvertText("second");
    s.put(s.prog + "/VS2.QZT", vs2);
    s.giveAway(s.prog);
    ::chmod(QFile::encodeName(s.prog + "/VS2.QZT").constData(), 0444);
    const QStringList files = s.progFiles();
    startAndSignal(s, SIGTERM);
    QVERIFY(s.endsWithin(kEndWithin));
    const QByteArray err = s.p.readAllStandardError();
    QVERIFY2(err.count("Cannot create file VS2.QZT.") == 1, err.constData());
    QCOMPARE(s.bytes(s.prog + "/VS2.QZT"), vs2);
    QCOMPARE(NoteFiles::InvertText(s.bytes(s.prog + "/VS1.QZT")), QByteArray("kept\r\nlist"));
    QCOMPARE(s.progFiles(), files);
}

// A disk that fills up during the exit writing: "Stream write error", the old file whole and no
// temporary file left. The program folder is a small file system of its own.
void TestProcess::fullDisk()
{
    if (!isRoot()) QSKIP("only root can mount a small file system here");
    Scratch s;
    const qint64 program = QFileInfo(s.prog + "/Veskme").size();
    const QByteArray list
        = NoteFiles::InvertText(QByteArray("a line of a list\r\n").repeated(60000));
    // Room for the program, the list and half the list again.
    const QByteArray options
        = "size=" + QByteArray::number(program + list.size() * 3 / 2 + (64 << 10));
    if (::mount("tmpfs", QFile::encodeName(s.prog).constData(), "tmpfs", 0, options.constData())
        != 0)
        QSKIP("a file system cannot be mounted here");
    struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount { QFile::encodeName(s.prog) };
    QFile::copy(QStringLiteral(SCRIVLET_EXECUTABLE), s.prog + "/Veskme");
    ::chmod(QFile::encodeName(s.prog + "/Veskme").constData(), 0755);
    s.putAll();
    s.put(s.prog + "/VS1.QZT", list);
    const QStringList files = s.progFiles();
    startAndSignal(s, SIGTERM);
    QVERIFY(s.endsWithin(10000));
    const QByteArray err = s.p.readAllStandardError();
    QVERIFY2(err.count("Stream write error") == 1, err.constData());
    QVERIFY(s.bytes(s.prog + "/VS1.QZT") == list);
    QCOMPARE(s.progFiles(), files);
}

// A kill in the middle of the exit writing can leave a temporary file of the program's own;
// the next normal run leaves none.
void TestProcess::killedExitLeavesNoLitter()
{
    // Long enough for the writing to be caught in the middle.
    const QByteArray big
        = NoteFiles::InvertText(QByteArray("a line of a long list\r\n").repeated(200000));
    bool litter = false;
    for (int attempt = 0; attempt < 10 && !litter; ++attempt) {
        Scratch s;
        s.putAll();
        const QString ownFile = s.prog + "/mine.VS1.QZT.tmp"; // the user's own: never touched
        s.put(ownFile, "user's own");
        for (const char* name : { "VS1.QZT", "VS2.QZT", "VS3.QZT" })
            s.put(s.prog + "/" + name, big);
        const QStringList files = s.progFiles();
        startAndSignal(s, SIGTERM);
        // Caught with a temporary file beside the lists, then killed there.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000 && s.p.state() == QProcess::Running) {
            if (s.progFiles().size() > files.size()) {
                s.signal(SIGKILL);
                break;
            }
        }
        s.p.waitForFinished(5000);
        if (s.progFiles().size() == files.size()) continue; // the kill came too late
        litter = true;

        startAndSignal(s, SIGTERM);
        QVERIFY(s.endsWithin(10000));
        QCOMPARE(s.progFiles(), files);
        QCOMPARE(s.bytes(ownFile), QByteArray("user's own"));
        QCOMPARE(s.bytes(s.prog + "/VS1.QZT"), big);
    }
    if (!litter) QSKIP("no kill landed inside the writing");
}

// A marker folder another user made (or one open to others) is not used: that user's lock
// must not stop the program.
void TestProcess::markerFolderNotOurOwn_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("runtime folder open to others") << "runtime 0755";
    QTest::newRow("runtime folder of another user") << "runtime other";
    QTest::newRow("no runtime folder, temporary ones of another user") << "temp other";
    QTest::newRow("no folder of the user's own anywhere") << "nowhere";
}

void TestProcess::markerFolderNotOurOwn()
{
    QFETCH(QString, where);
    if (where.endsWith("other") && !isRoot())
        QSKIP("a folder of another user can be made only by root");
    Scratch s;
    s.putAll();
    QStringList planted;
    if (where == "nowhere") {
        s.env.remove("XDG_RUNTIME_DIR");
        s.put(s.dir.path() + "/plain", "a file, no folder");
        s.env.insert("XDG_CACHE_HOME", s.dir.path() + "/plain");
        s.env.insert("XDG_CONFIG_HOME", s.dir.path() + "/plain");
    } else if (where == "temp other") {
        const QString tmp = s.dir.path() + "/tmp";
        s.env.remove("XDG_RUNTIME_DIR");
        s.env.insert("TMPDIR", tmp);
        const QString user = QString::fromLocal8Bit(qgetenv("USER"));
        planted << tmp + "/scrivlet-" + QString::number(::getuid()) << tmp + "/runtime-root"
                << tmp + "/runtime-" + user;
    } else {
        planted << s.runtime;
    }
    // Each one holds a lock file, held open as that user's running copy would.
    QList<int> locks;
    for (const QString& folder : planted) {
        QDir().mkpath(folder);
        const QByteArray path = QFile::encodeName(folder);
        const int fd = ::open((path + "/Veskme.lock").constData(), O_RDWR | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        locks << fd;
        if (where == "runtime 0755") {
            ::chmod(path.constData(), 0755);
        } else {
            ::chmod(path.constData(), 0700);
            ::chown(path.constData(), kOtherUser, kOtherUser);
        }
    }
    startAndSignal(s, SIGTERM);
    QVERIFY(s.endsWithin(kEndWithin));
    for (int fd : locks)
        ::close(fd);
    const QByteArray err = s.p.readAllStandardError();
    QVERIFY2(!err.contains("Already Running"), err.constData());
    QCOMPARE(NoteFiles::InvertText(s.bytes(s.prog + "/VS1.QZT")), QByteArray("kept\r\nlist"));
    QVERIFY2(err.count("List2 Empty") == 1, err.constData());
    if (where == "nowhere") {
        QVERIFY2(err.contains("without the single-instance guard"), err.constData());
    } else {
        // The marker went to a folder of the program's own under the user's cache location.
        const QString own = s.home + "/.cache/Scrivlet";
        QVERIFY(QFile::exists(own + "/Veskme.lock"));
        QCOMPARE(QFileInfo(own).permissions() & QFile::Permissions(0x77), QFile::Permissions());
    }
}

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
