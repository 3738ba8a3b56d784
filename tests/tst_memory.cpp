// The memory the process may still use (the least of the system's, the control group's and
// the address-space limit's figures) and reading no more of a file than asked.
#include "platform/system/Environment.h"
#include "platform/system/Memory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks how the known memory figures reduce to one spare amount, how the system's memory texts
// are parsed, and where a file read stops. Qt Test calls a slot once for each row its _data twin
// adds. The reduction and the parsing run on fixed input, while thisMachine and the
// /proc/self/maps row depend on the running system.
Q_DECLARE_METATYPE(Memory::Figures)

class TestMemory : public QObject {
    Q_OBJECT
private slots:
    void spareIsTheLeast_data()
    {
        using F = Memory::Figures;
        QTest::addColumn<Memory::Figures>("figures");
        QTest::addColumn<qint64>("spare"); // -1: none known
        QTest::newRow("nothing known") << F {} << qint64(-1);
        QTest::newRow("available only") << F { 5000, {}, {} } << qint64(5000);
        QTest::newRow("group least") << F { 5000, 300, 9000 } << qint64(300);
        QTest::newRow("address space least") << F { 5000, {}, 20 } << qint64(20);
        // The least figure here is -10, but the result stops at 0, which also keeps it apart from
        // the -1 that stands for no figure.
        QTest::newRow("group over its limit") << F { 5000, -10, {} } << qint64(0);
    }
    void spareIsTheLeast()
    {
        QFETCH(Memory::Figures, figures);
        QFETCH(qint64, spare);
        QCOMPARE(Memory::spare(figures).value_or(-1), spare);
    }

    void parsing()
    {
        const QByteArray meminfo = "MemTotal:       32000000 kB\nMemFree:  100 kB\n"
                                   "MemAvailable:   21803656 kB\nBuffers: 1 kB\n";
        QCOMPARE(Memory::kilobyteField(meminfo, "MemAvailable"), qint64(21803656) * 1024);
        QCOMPARE(Memory::kilobyteField(meminfo, "MemFree"), qint64(100) * 1024);
        // The whole field name must match: "Mem" begins three of the names above and still gives
        // no value.
        QVERIFY(!Memory::kilobyteField(meminfo, "Mem"));
        QVERIFY(!Memory::kilobyteField("VmSize: lots kB\n", "VmSize"));
        QCOMPARE(Memory::groupValue("1073741824\n"), qint64(1) << 30);
        QVERIFY(!Memory::groupValue("max\n"));
        QVERIFY(!Memory::groupValue(""));
    }

    // This machine says at least what the system has available.
    void thisMachine()
    {
        const Memory::Figures f = Memory::current();
        QVERIFY(f.available.has_value());
        // Dereferencing is fine here because an available figure, checked just above, means spare
        // has a value.
        QVERIFY(*Memory::spare(f) <= *f.available);
        QVERIFY(*Memory::spare(f) > 0);
    }

    void readsNoMoreThanAsked_data()
    {
        QTest::addColumn<QString>("path"); // empty: a file of 5000 bytes
        QTest::addColumn<qint64>("atMost");
        QTest::addColumn<qint64>("expected"); // -1: the whole file
        QTest::newRow("whole") << QString() << qint64(-1) << qint64(5000);
        QTest::newRow("limit above the size") << QString() << qint64(9000) << qint64(5000);
        QTest::newRow("limit at the size") << QString() << qint64(5000) << qint64(5000);
        // A longer file gives one byte past the limit, 11 for 10, so a cut read differs from a
        // file that just fits, as 5000 at 5000 does.
        QTest::newRow("limit below the size") << QString() << qint64(10) << qint64(11);
        QTest::newRow("limit 0") << QString() << qint64(0) << qint64(1);
        QTest::newRow("a size of 0 that lies") << "/proc/self/maps" << qint64(50) << qint64(51);
    }
    void readsNoMoreThanAsked()
    {
        QFETCH(QString, path);
        QFETCH(qint64, atMost);
        QFETCH(qint64, expected);
        QTemporaryDir dir;
        QByteArray content;
        if (path.isEmpty()) {
            path = dir.filePath("f");
            for (int i = 0; i < 5000; ++i)
                content += char('a' + i % 26);
            // The block's end closes the file and flushes its buffer before readFile opens the
            // same path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        RealEnvironment env;
        const QByteArray bytes = env.readFile(path, "f", atMost);
        QCOMPARE(bytes.size(), expected);
        // For /proc/self/maps content stays empty, so only the size is compared.
        if (!content.isEmpty()) QCOMPARE(bytes, content.left(expected));
    }
};


QTEST_GUILESS_MAIN(TestMemory)
#include "tst_memory.moc"
