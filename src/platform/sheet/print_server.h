// Asking the print server whether it answers, so that the GUI thread never waits on it: the
// question runs on a thread of its own, under a deadline, beside the event loop.
#pragma once

#include <cups/http.h>

#include <chrono>
#include <functional>

class QObject;

namespace pf {

// How long a print waits for the print server's answer, beside the event loop, before it
// counts the server as not answering.
inline constexpr int kPrintServerWaitMsec = 2000;

enum class PrintServerState {
    Answers,  // it answered a request
    Absent,   // nothing listens at its address: asking it fails at once
    Silent,   // it took no connection, or answered no request, in time
};

using PrintServerDeadline = std::chrono::steady_clock::time_point;

// A connection to the print server, made by `deadline`, whose later waits on the server end
// by then too (libcups looks at it each quarter of a second); `deadline` must outlive the
// connection. Null when none was made, with `failure` saying whether nothing listens there or
// no connection came in time. Blocks.
http_t* connectToPrintServer(const PrintServerDeadline& deadline, PrintServerState& failure);

// Asks the print server a request, waiting at most about `msec` milliseconds. Blocks: for a
// thread other than the GUI thread.
PrintServerState askPrintServer(int msec);

// Asks beside the event loop. `done` runs on the GUI thread with the answer, or with Silent
// once the time is out and the answer has not come; it does not run when `context` is gone.
void checkPrintServer(QObject* context, int msec, std::function<void(PrintServerState)> done);

// Asks beside the event loop and waits for the answer in a local event loop, so that windows
// stay painted and the program answers the desktop meanwhile; at most about `msec`.
PrintServerState waitForPrintServer(int msec);

}  // namespace pf
