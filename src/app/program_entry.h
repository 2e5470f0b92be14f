// The program's entry: start-up, the message loop and shutdown.
#pragma once

namespace app {

// Creates the globals, registers their clean-up, opens the main window and runs the message
// loop; returns the exit code (0), or -1 when no window can be shown at all.
int RunProgram(int argc, char** argv);

}  // namespace app
