// A print job handed to the print server on a thread other than the GUI thread, on a
// connection of its own, with short waits and an overall deadline.
//
// The job is made held (Create-Job with job-hold-until=indefinite), given its document
// (Send-Document), and only then let go (Release-Job, or the hold the user chose). A job the
// server has not taken by the deadline is reported as not printed and cancelled; a cancel that
// cannot reach the server now is tried again in the background, and until it lands the job
// stays held, so it never prints later behind the report.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace pf {

struct PrintJob {
    std::string printer;  // the queue
    std::string title;    // UTF-8: the job's name in the queue
    // CUPS options as name and value, as Qt's print dialog sets them ("copies", "sides",
    // "number-up", "job-hold-until", ...).
    std::vector<std::pair<std::string, std::string>> options;
    std::string document;  // the PDF's bytes
};

enum class JobOutcome {
    Printed,   // the server took the job
    Refused,   // the server answered no (a queue that takes no jobs, no such queue)
    NoAnswer,  // the server did not answer in time
    Lost,      // the server went away while the job was handed over
};

struct JobResult {
    JobOutcome outcome = JobOutcome::NoAnswer;
    std::string reason;  // the server's own words for a refusal
};

// Hands the job to the print server within `deadline`. Blocks: for a thread other than the GUI
// thread.
JobResult sendPrintJob(const PrintJob& job, std::chrono::milliseconds deadline);

}  // namespace pf
