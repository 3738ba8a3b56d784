#pragma once
// The life of the process: the guard, the window, the message loop, the shut-down.
class Environment;
class RealEnvironment;

namespace Program {

// Sets the process up for the window (title from the executable, style, fonts, caret blink).
void initialise(Environment& env);

// Runs the program on an environment; returns the exit code. A second copy shows its notice
// and returns at once without reading or writing any file.
int run(Environment& env);

// SIGTERM, SIGHUP and the session's end close the window through the normal shut-down, with
// its boxes written to standard error.
void closeOnSignals(RealEnvironment& env);

} // namespace Program
