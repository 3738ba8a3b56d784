#pragma once
// The life of the process: the guard, the window, the message loop, the shut-down.
class Environment;
class RealEnvironment;

namespace Program {

// Sets the process up for the window (title from the executable, style, fonts, caret blink).
void initialise(Environment& env);

// How the process ends once shut-down has written the files: with everything released in
// turn, or at once, leaving the rest to the system.
enum class Ending { ReleaseAll, AtOnce };

// Runs the program on an environment; returns the exit code (or, ending AtOnce, ends the process
// with it). A second copy shows its notice and returns at once without reading or writing any
// file.
int run(Environment& env, Ending ending = Ending::ReleaseAll);

// SIGTERM, SIGHUP, SIGINT and the session's end ask for the shut-down (askShutdown), with
// every later box written to standard error. Each call starts a fresh watch.
void closeOnSignals(RealEnvironment& env);

// Nobody is there to answer: the open box is answered OK, a dialog cancelled and a menu
// closed at once; start-up runs to its end and the normal shut-down then runs once.
void askShutdown();
bool shutdownAsked();

} // namespace Program
