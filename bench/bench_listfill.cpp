// Three lists of N MiB (default 10): how long the fill after the first paint takes, the
// process's resident memory once every list is in its editor and after each list page has
// been shown, and how long shut-down takes to write them. Run: bench_listfill [MiB].
#include "NoteText.h"
#include "WindowFixture.h"

#include "platform/widgets/Memo.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

void memory(const char* when)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return;
    QByteArray rss, hwm;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) rss = line.mid(6).trimmed();
        if (line.startsWith("VmHWM:")) hwm = line.mid(6).trimmed();
    }
    std::printf("%-34s VmRSS %s, VmHWM %s\n", when, rss.constData(), hwm.constData());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qsizetype mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 10;
    WindowFixture f;
    {
        const QByteArray text = noteText(mib << 20);
        for (int i = 0; i < 3; ++i)
            f.putList(i, text);
    }
    f.putSettingsText("14\r\n");
    f.env.putFile(QStringLiteral("conf.qzt"), QByteArray());
    memory("before start");
    QElapsedTimer t;
    t.start();
    Tmainvesk* w = f.start();
    std::printf("start to shown: %lld ms\n", t.elapsed());
    t.restart();
    while (w->ListLMD->filling() || w->Code->filling() || w->third->filling())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("fill after that: %lld ms\n", t.elapsed());
    memory("every list in its editor");
    for (int page = 0; page < 3; ++page) {
        w->Pager->setPageIndex(page);
        QApplication::processEvents();
    }
    w->Pager->setPageIndex(4);
    QApplication::processEvents();
    memory("after each list page shown");
    t.restart();
    w->shutDown();
    std::printf("shut-down writing: %lld ms\n", t.elapsed());
    return 0;
}
