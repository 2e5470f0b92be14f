// While a ScopedNoPrintServer lives, libcups on the calling thread sees no print server: Qt's
// printers and its print dialog find no printer at once, as when no server runs, and offer the
// PDF file only. libcups keeps its server setting for each thread, so other threads still
// reach the server.
#pragma once

namespace pf {

class ScopedNoPrintServer {
public:
    ScopedNoPrintServer();
    ~ScopedNoPrintServer();
    ScopedNoPrintServer(const ScopedNoPrintServer&) = delete;
    ScopedNoPrintServer& operator=(const ScopedNoPrintServer&) = delete;

private:
    bool nested_ = false;  // an outer scope hid the server already
};

}  // namespace pf
