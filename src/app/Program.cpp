#include "app/Program.h"

#include "app/Unitvesk.h"
#include "platform/system/Application.h"
#include "platform/system/Environment.h"
#include "platform/system/Fonts.h"
#include "platform/system/InstanceGuard.h"

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = { -1, -1 };

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

void closeUnattended(RealEnvironment& env)
{
    env.setBoxesToStandardError(true);
    if (mainvesk) mainvesk->close();
}

} // namespace

namespace Program {

void initialise(Environment& env)
{
    Application::setTitle(Application::titleFromExecutable(env.programFileName()));
    Application::installStyle();
    Fonts::installSubstitutions();
    QApplication::setCursorFlashTime(1060); // 530 ms on, 530 ms off
}

int run(Environment& env)
{
    initialise(env);
    InstanceGuard guard(env.markerFolder(), env.programFileName());
    auto* window = new Tmainvesk(env);
    if (guard.otherRunning()) {
        window->LMDOneInstance1Custom();
        delete window; // FormCreate never ran, so nothing is written
        return 0;
    }
    window->afterConstruction();
    window->show();
    const int rc = QApplication::exec();
    delete window; // FormDestroy writes the files
    return rc;
}

void closeOnSignals(RealEnvironment& env)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [&env] {
        char c;
        [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[0], &c, 1);
        closeUnattended(env);
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    QObject::connect(
        qApp, &QGuiApplication::commitDataRequest, qApp, [&env](QSessionManager& manager) {
            manager.setRestartHint(QSessionManager::RestartNever);
            closeUnattended(env);
        });
}

} // namespace Program
