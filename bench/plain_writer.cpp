// plain_writer file...: the anchor for the exit: holds the files' bytes as read, says "ready" on
// a line of its own, and at SIGTERM writes them back through QSaveFile and ends.
#include <QFile>
#include <QList>
#include <QSaveFile>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigprocmask(SIG_BLOCK, &term, nullptr);
    QList<QPair<QString, QByteArray>> files;
    for (int i = 1; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) return 1;
        files.append({ f.fileName(), f.readAll() });
    }
    std::puts("ready");
    std::fflush(stdout);
    int sig = 0;
    sigwait(&term, &sig);
    for (const auto& [name, bytes] : files) {
        QSaveFile out(name);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            return 1;
    }
    return 0;
}
