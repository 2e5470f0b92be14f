// The program's entry: start-up, the message loop and shutdown.
#pragma once

#include <memory>

#include "app/main_window.h"

namespace app {

// Creates the globals, registers their clean-up, opens the main window and runs the message
// loop, then ends the process with the exit code: 0, or -1 when no window can be shown at all.
[[noreturn]] void RunProgram(int argc, char** argv);

// Start-up once the application object stands: the working folder, the fonts and the
// translations, the globals and their clean-up, and the main window, shown. RunProgram's own
// step, and what the start-up benchmark times.
std::unique_ptr<MainWindow> startProgram();

}  // namespace app
