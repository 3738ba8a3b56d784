// What opening a file into the workspace costs in memory per byte of file: the peak resident
// growth of a fresh process that opens one file and shows it on the Configure page. The
// capacity rule's constant (Memo::costPerByte) is this figure, rounded up.
// Run: build/bench/bench_workspace_memory [megabytes ...]
#include "WindowFixture.h"

#include "controls/ColorButton.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

qint64 statusField(const char* name)
{
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(qstrlen(name) + 1).trimmed().split(' ')[0].toLongLong() * 1024;
    return -1;
}

// Lines of about 60 characters, or one single line.
QByteArray fileText(qint64 size, bool lines)
{
    QByteArray text;
    text.reserve(size);
    const QByteArray line = "meeting with Alice about the groceries, dentist at ten\r\n";
    while (text.size() < size) {
        if (lines)
            text += line;
        else
            text += "word ";
    }
    text.resize(size);
    return text;
}

int measure(int argc, char** argv, qint64 size, bool lines)
{
    QApplication app(argc, argv);
    WindowFixture f;
    f.putSettingsText("14\r\n");
    Tmainvesk* w = f.start();
    const QString path = f.env.path(QStringLiteral("big.txt"));
    {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(fileText(size, lines));
    }
    w->Pager->setPageIndex(3);
    QApplication::processEvents();
    const qint64 before = statusField("VmRSS:");
    f.env.nextPick = path;
    QTest::mouseClick(w->opener, Qt::LeftButton);
    QApplication::processEvents();
    QTest::qWait(200);
    const qint64 peak = statusField("VmHWM:");
    std::printf("%-7s %6lld MB file: peak growth %7.1f MB, %.2f bytes per byte (text %lld bytes)\n",
        lines ? "lines" : "1 line", size >> 20, double(peak - before) / (1 << 20),
        double(peak - before) / double(size), (long long)w->Mem->text().size());
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QList<qint64> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << (QByteArray(argv[i]).toLongLong() << 20);
    if (sizes.isEmpty()) sizes = { qint64(8) << 20, qint64(32) << 20, qint64(100) << 20 };
    for (qint64 size : sizes)
        for (bool lines : { true, false }) {
            std::fflush(stdout);
            const pid_t pid = ::fork();
            if (pid == 0) ::_exit(measure(1, argv, size, lines));
            ::waitpid(pid, nullptr, 0);
        }
    return 0;
}
