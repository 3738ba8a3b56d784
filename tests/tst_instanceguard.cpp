// The single-instance marker: a kernel lock that conflicts between any two holders and goes
// with the process that holds it.
#include "platform/system/InstanceGuard.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kName = QStringLiteral("Veskme");

// A child process that takes the guard, reports '1' (holds) or '0' (another runs) through a
// pipe and then waits until it is killed or its parent closes the hold pipe.
struct Child {
    pid_t pid = -1;
    int report = -1;
    int hold = -1;

    static Child start(const QString& folder, const QString& name, int startGate = -1)
    {
        int rep[2], hld[2];
        if (::pipe(rep) != 0 || ::pipe(hld) != 0) return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Only its own pipe ends: a sibling's copy would keep the others' pipes open.
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != rep[1] && fd != hld[0] && fd != startGate) ::close(fd);
            char c;
            if (startGate >= 0)
                while (::read(startGate, &c, 1) > 0) { } // the gate opens for all at once
            InstanceGuard guard(folder, name);
            c = guard.holds() ? '1' : (guard.otherRunning() ? '0' : 'x');
            if (::write(rep[1], &c, 1) != 1) ::_exit(2);
            while (::read(hld[0], &c, 1) > 0) { }
            ::_exit(0);
        }
        ::close(rep[1]);
        ::close(hld[0]);
        return Child { pid, rep[0], hld[1] };
    }
    char result() const
    {
        char c = '?';
        return ::read(report, &c, 1) == 1 ? c : '?';
    }
    void release() // lets it end normally
    {
        ::close(hold);
        hold = -1;
        waitpid(pid, nullptr, 0);
        ::close(report);
    }
    void kill9()
    {
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        ::close(report);
        ::close(hold);
    }
};

} // namespace

class TestInstanceGuard : public QObject {
    Q_OBJECT
private slots:
    // Two opens of the same file are two holders, even in one process.
    void sameNameTwiceInOneProcess()
    {
        QTemporaryDir dir;
        {
            InstanceGuard first(dir.path(), kName);
            QVERIFY(first.holds());
            QVERIFY(!first.otherRunning());
            InstanceGuard second(dir.path(), kName);
            QVERIFY(second.otherRunning());
            QVERIFY(!second.holds());
            QVERIFY(first.holds());
        }
        InstanceGuard after(dir.path(), kName);
        QVERIFY(after.holds()); // released with the first
        QCOMPARE(QFileInfo(after.markerPath()).fileName(), QStringLiteral("Veskme.lock"));
    }

    void otherNameNotRecognised_data()
    {
        QTest::addColumn<QString>("other");
        QTest::newRow("with extension") << QStringLiteral("Veskme.exe");
        QTest::newRow("other case") << QStringLiteral("veskme");
        QTest::newRow("other name") << QStringLiteral("Veskme2");
    }
    void otherNameNotRecognised()
    {
        QFETCH(QString, other);
        QTemporaryDir dir;
        InstanceGuard running(dir.path(), kName);
        InstanceGuard started(dir.path(), other);
        QVERIFY(running.holds());
        QVERIFY(started.holds());
    }

    void childHoldsUntilKilled()
    {
        QTemporaryDir dir;
        Child child = Child::start(dir.path(), kName);
        QVERIFY(child.pid > 0);
        QCOMPARE(child.result(), '1');
        {
            InstanceGuard second(dir.path(), kName);
            QVERIFY(second.otherRunning());
        }
        child.kill9(); // no clean-up runs in the child: the kernel lets the lock go
        InstanceGuard next(dir.path(), kName);
        QVERIFY(next.holds());
    }

    void childSeesParent()
    {
        QTemporaryDir dir;
        InstanceGuard parent(dir.path(), kName);
        QVERIFY(parent.holds());
        Child child = Child::start(dir.path(), kName);
        QCOMPARE(child.result(), '0');
        child.release();
    }

    // Copies started at the same moment: exactly one runs.
    void startedTogether()
    {
        QTemporaryDir dir;
        int gate[2];
        QCOMPARE(::pipe(gate), 0);
        QList<Child> children;
        for (int i = 0; i < 8; ++i)
            children << Child::start(dir.path(), kName, gate[0]);
        ::close(gate[0]);
        ::close(gate[1]); // every child passes the gate now
        QString results;
        for (const Child& c : children)
            results += QLatin1Char(c.result());
        for (Child& c : children)
            c.release();
        QCOMPARE(results.count(QLatin1Char('1')), 1);
        QCOMPARE(results.count(QLatin1Char('0')), 7);
    }

    // A program the window starts must not inherit the marker and keep it after the window ends.
    void notInheritedByStartedPrograms()
    {
        QTemporaryDir dir;
        QProcess sleeper;
        {
            InstanceGuard running(dir.path(), kName);
            QVERIFY(running.holds());
            sleeper.start(QStringLiteral("sleep"), { QStringLiteral("30") });
            QVERIFY(sleeper.waitForStarted());
        }
        InstanceGuard next(dir.path(), kName);
        sleeper.kill();
        sleeper.waitForFinished();
        QVERIFY(next.holds());
    }

    void missingFolderIsMadeForTheOwner()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/a/b");
        InstanceGuard guard(folder, kName);
        QVERIFY(guard.holds());
        QCOMPARE(QFileInfo(folder).permissions()
                & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
            QFile::Permissions());
    }

    // Where no marker can be made the program runs rather than refusing to start.
    void noMarkerPossibleRuns()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("plain")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        InstanceGuard guard(file.fileName(), kName); // a file where the folder should be
        QVERIFY(!guard.otherRunning());
        QVERIFY(!guard.holds());
    }
};

QTEST_GUILESS_MAIN(TestInstanceGuard)
#include "tst_instanceguard.moc"
