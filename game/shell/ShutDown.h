#pragma once
// The end of a run: File > Exit and closing the main window both come here. The order
// matters to the show's equipment and to the next run: the keystroke program stops
// typing, the main window's timers stop, the settings and Interface.txt are saved, the
// devices are left quiet, the companion programs end, the port closes, the display gets
// its mode back, the windows unload, and this process ends normally.
#include <QString>

#include <functional>

namespace ShutDown {

// The whole exit sequence (fileExit_Click). It runs once: a close that arrives while it
// runs, or after it, does nothing. False when it did not run for that reason.
bool Run();
bool HasRun();

// Ends this process (only this one) with a normal exit of the event loop. The start-up's
// Cancel and the wizard's Cancel end the program the same way.
void EndThisProcess();
// Tests replace the ending of the process; empty gives the normal exit again.
void setProcessEnder(std::function<void()> ender);
// Tests replace the ending of the companion programs (given by name), so that no program
// the user runs is ended by a test's exit; empty ends them for real again.
void setCompanionEnder(std::function<void(const QString&)> ender);
// Forgets that the exit ran (tests).
void resetForTests();

} // namespace ShutDown
