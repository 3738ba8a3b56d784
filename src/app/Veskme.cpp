// Veskme: the program's entry.
#include "app/Program.h"
#include "platform/system/Environment.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    RealEnvironment env;
    Program::closeOnSignals(env);
    return Program::run(env, Program::Ending::AtOnce);
}
