#include "app/Program.h"

#include "app/Unitvesk.h"
#include "platform/system/Application.h"
#include "platform/system/Environment.h"
#include "platform/system/Fonts.h"
#include "platform/system/InstanceGuard.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = { -1, -1 };
RealEnvironment* g_env = nullptr;
bool g_shutdownAsked = false;
// Between show and the end of the message loop: the only time closing the window ends the run.
// (Before it a close does nothing; after it the window is being destroyed.)
bool g_loopRunning = false;

// Reads every signal byte waiting, so one wake-up stands for all of them.
void drainSignalPipe()
{
    char buffer[64];
    while (::read(g_signalPipe[0], buffer, sizeof buffer) > 0) { }
}

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

// Answers every box, dialog and menu that is open, innermost first.
void answerOpenWindows()
{
    for (int guard = 0; guard < 64; ++guard) {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            continue;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) break;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->done(QMessageBox::Ok);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    // Modeless dialogs (the find dialog) are cancelled too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
            dialog->reject();
}

void endLoop()
{
    if (!g_shutdownAsked || !g_loopRunning) return;
    if (mainvesk) mainvesk->close();
    QCoreApplication::exit(0);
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

int run(Environment& env, Ending ending)
{
    initialise(env);
    std::optional<InstanceGuard> guard;
    const QString markerFolder = env.markerFolder();
    if (markerFolder.isEmpty())
        std::fputs("Scrivlet: no folder of the user's own for the instance marker; running "
                   "without the single-instance guard\n",
            stderr);
    else
        guard.emplace(markerFolder, env.programFileName());
    auto* window = new Tmainvesk(env);
    if (guard && guard->otherRunning()) {
        window->LMDOneInstance1Custom();
        delete window; // FormCreate never ran, so nothing is written
        return 0;
    }
    window->afterConstruction();
    int rc = 0;
    // Asked to end while starting: start-up has run its steps; nobody is there to see the window.
    if (!g_shutdownAsked) {
        window->show();
        g_loopRunning = true;
        if (!g_shutdownAsked) rc = QApplication::exec();
        g_loopRunning = false;
    }
    window->shutDown(); // FormDestroy writes the files
    if (ending == Ending::AtOnce) {
        // The system takes back the rest at once, where releasing the window's parts one by
        // one takes longer than the writing did (the lists' documents went while the files
        // were being written).
        std::fflush(nullptr);
        ::_exit(rc);
    }
    delete window;
    return rc;
}

void askShutdown()
{
    if (g_shutdownAsked) return; // one shut-down, however many signals
    g_shutdownAsked = true;
    if (g_env) g_env->setBoxesToStandardError(true);
    answerOpenWindows();
    // Queued: a box or dialog just answered returns first, and the session manager that asked
    // gets its answer before the window closes.
    QMetaObject::invokeMethod(qApp, endLoop, Qt::QueuedConnection);
}

bool shutdownAsked()
{
    return g_shutdownAsked;
}

void closeOnSignals(RealEnvironment& env)
{
    g_env = &env;
    g_shutdownAsked = false;
    if (g_signalPipe[0] >= 0) { // already watching
        drainSignalPipe();
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0) {
        std::perror("Scrivlet: signals cannot be watched");
        return;
    }
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        drainSignalPipe();
        askShutdown();
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : { SIGTERM, SIGHUP, SIGINT })
        sigaction(sig, &sa, nullptr);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager& manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
        askShutdown();
    });
}

} // namespace Program
