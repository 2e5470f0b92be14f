#include "platform/sheet/no_print_server.h"

#include <cups/cups.h>

#include <cstring>

namespace pf {

namespace {
// A server that cannot be there: asking it fails at once.
constexpr const char* kNowhere = "/dev/null";
}  // namespace

ScopedNoPrintServer::ScopedNoPrintServer() : nested_(std::strcmp(cupsServer(), kNowhere) == 0) {
    cupsSetServer(kNowhere);
}

ScopedNoPrintServer::~ScopedNoPrintServer() {
    // Without a server of its own the thread reads the configured one afresh when next asked.
    if (!nested_) cupsSetServer(nullptr);
}

}  // namespace pf
