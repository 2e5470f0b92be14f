#include "platform/sheet/print_server.h"

#include <cups/cups.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>

#include "platform/sheet/background_task.h"

namespace pf {

namespace {

using Clock = std::chrono::steady_clock;

// How long the GUI thread gives a worker beyond its own deadline: name lookups take no
// deadline in libcups.
constexpr int kGraceMsec = 1000;

// Each wait on the server ends this often to look at the deadline.
constexpr double kWaitSliceSeconds = 0.25;

int beforeDeadline(http_t*, void* deadline) {
    return Clock::now() < *static_cast<const PrintServerDeadline*>(deadline) ? 1 : 0;
}

}  // namespace

http_t* connectToPrintServer(const PrintServerDeadline& deadline, PrintServerState& failure) {
    const int msec = int(std::max<long long>(
        1, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
    // httpConnect2 loses the reason of a failed connection; the address list keeps it.
    const std::string port = std::to_string(ippPort());
    http_addrlist_t* addresses = httpAddrGetList(cupsServer(), AF_UNSPEC, port.c_str());
    if (!addresses) {
        failure = PrintServerState::Absent;
        return nullptr;
    }
    int socket = -1;
    errno = 0;
    http_addrlist_t* reached = httpAddrConnect2(addresses, &socket, msec, nullptr);
    const int error = errno;
    if (!reached) {
        httpAddrFreeList(addresses);
        failure = error == ETIMEDOUT ? PrintServerState::Silent : PrintServerState::Absent;
        return nullptr;
    }
    httpAddrClose(nullptr, socket);
    // The address that took the connection takes the next one at once.
    http_t* http = httpConnect2(cupsServer(), ippPort(), addresses, AF_UNSPEC, cupsEncryption(), 1,
                                msec, nullptr);
    httpAddrFreeList(addresses);
    if (!http) {
        failure = PrintServerState::Absent;
        return nullptr;
    }
    httpSetTimeout(http, kWaitSliceSeconds, beforeDeadline,
                   const_cast<PrintServerDeadline*>(&deadline));
    return http;
}

PrintServerState askPrintServer(int msec) {
    const PrintServerDeadline deadline = Clock::now() + std::chrono::milliseconds(msec);
    PrintServerState failure = PrintServerState::Absent;
    http_t* http = connectToPrintServer(deadline, failure);
    if (!http) return failure;
    // A stopped scheduler still takes connections on its socket; only a request shows whether
    // it answers.
    ipp_t* response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    PrintServerState state = PrintServerState::Answers;
    if (!response) {
        if (httpError(http) == ETIMEDOUT)
            state = PrintServerState::Silent;
        else if (httpGetStatus(http) == HTTP_STATUS_ERROR)
            state = PrintServerState::Absent;  // it went away
    }
    ippDelete(response);
    httpClose(http);
    return state;
}

void checkPrintServer(QObject* context, int msec, std::function<void(PrintServerState)> done) {
    // Whichever comes first, the answer or the deadline, settles it.
    auto settled = std::make_shared<bool>(false);
    auto settle = [settled, done = std::move(done)](PrintServerState state) {
        if (*settled) return;
        *settled = true;
        done(state);
    };
    QTimer::singleShot(msec + kGraceMsec, context, [settle] { settle(PrintServerState::Silent); });
    runInBackground<PrintServerState>(
        context, [msec] { return askPrintServer(msec); }, settle);
}

PrintServerState waitForPrintServer(int msec) {
    QEventLoop loop;
    PrintServerState state = PrintServerState::Silent;
    bool answered = false;
    checkPrintServer(&loop, msec, [&](PrintServerState s) {
        state = s;
        answered = true;
        loop.quit();
    });
    if (!answered) loop.exec();
    return state;
}

}  // namespace pf
