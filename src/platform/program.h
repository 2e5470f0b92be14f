// The program's life cycle on the platform: the exit clean-up, the message loop, the exit
// operation, and the start-up settings (visual style, tooltips).
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace pf {

// Registers the routine that the exit runs, once, before the process ends.
void registerCleanup(std::function<void()> cleanup);
// Runs the registered clean-up unless it has run already.
void runCleanupOnce();

// Runs the message loop until the last window closes or exitProgram is called, runs the
// clean-up, and returns the exit code.
int runMessageLoop();

// Ends the program with the code: the message loop (and any nested one) returns, the
// clean-up runs once, and the process ends with that code.
void exitProgram(int code);

// Ends the process at once with the code, once the C streams are flushed. Nothing is taken
// down piece by piece, so nothing waits on another thread or on a server (the sound player's
// thread may be waiting on its audio server). The program ends this way after its clean-up.
[[noreturn]] void endProcess(int code);

// The visual-style set-up the program calls once at start-up.
void setUpVisualStyle(int setting);

// Tooltips on a unit, and the tooltip colour (the colour of the tooltip's text).
void attachTooltip(QWidget* unit, const QString& text);
void setTooltipColor(unsigned rgb);

}  // namespace pf
