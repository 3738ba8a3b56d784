// Veskme: the program's entry.
#include "app/Program.h"
#include "platform/system/Environment.h"

#include <QApplication>

#include <malloc.h>

int main(int argc, char* argv[])
{
    // Big blocks (list texts, their bytes) get mappings of their own, so that a list let go of
    // goes back to the system instead of staying in the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QApplication app(argc, argv);
    RealEnvironment env;
    Program::closeOnSignals(env);
    return Program::run(env, Program::Ending::AtOnce);
}
