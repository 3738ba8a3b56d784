// Veskme: the program's entry.
#include "app/Unitvesk.h"
#include "platform/Application.h"
#include "platform/Environment.h"
#include "platform/InstanceGuard.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    RealEnvironment env;
    Application::setTitle(Application::titleFromExecutable(env.programFileName()));
    Application::installStyle();
    InstanceGuard guard(env.markerFolder(), env.programFileName());
    auto* window = new Tmainvesk(env);
    if (guard.otherRunning()) {
        window->LMDOneInstance1Custom();
        return 0; // ends at once: nothing read, nothing written, no FormDestroy
    }
    window->afterConstruction();
    window->show();
    const int rc = app.exec();
    delete window;
    return rc;
}
