/*
 * sendPrintJob opens a Connection bounded by the caller's deadline and runs three requests on it
 * in order: createHeldJob, sendDocument and letGo. resultOf turns each response into a JobResult,
 * and a step runs only when the one before came back Printed. Once a job id exists, any later
 * failure hands the job to a detached thread that cancels it. That thread opens a fresh Connection
 * for each attempt, since the caller's connection closes when sendPrintJob returns.
 */
#include "platform/sheet/print_job.h"

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/sheet/print_server.h"

namespace pf {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A cancel that did not land is tried again this often, with this deadline each time, for
// this long.
constexpr milliseconds kCancelRetryEvery{5000};
// Between roughly 60 and 120 attempts fit in the 10 minutes, depending on whether each fails at
// once or waits out its 5 s deadline before the 5 s pause.
constexpr milliseconds kCancelDeadline{5000};
constexpr auto kCancelRetryFor = std::chrono::minutes(10);
// Bytes per write: a 100000-byte PDF goes out as 32768, 32768, 32768 and 1696.
constexpr std::size_t kChunk = 32768;

const char* const kHoldOption = "job-hold-until";
const char* const kNoHold = "no-hold";
const char* const kHoldIndefinitely = "indefinite";

// A connection of this thread's own, whose waits end at the deadline.
class Connection {
public:
    // The deadline is kept in the member, because the connection's timeout callback holds a
    // pointer to it for as long as the connection lives.
    explicit Connection(Clock::time_point deadline) : deadline_(deadline) {
        PrintServerState failure = PrintServerState::Silent;
        http_ = connectToPrintServer(deadline_, failure);
        // A server that stayed silent maps to NoAnswer; any other failure to connect maps to Lost.
        if (!http_)
            failure_ =
                failure == PrintServerState::Silent ? JobOutcome::NoAnswer : JobOutcome::Lost;
    }
    ~Connection() {
        if (http_) httpClose(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http() const { return http_; }
    JobOutcome failure() const { return failure_; }

private:
    Clock::time_point deadline_;
    http_t* http_ = nullptr;
    JobOutcome failure_ = JobOutcome::NoAnswer;
};

ipp_t* newRequest(ipp_op_t operation, const std::string& printer) {
    ipp_t* request = ippNewRequest(operation);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", printer.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

ipp_t* newJobRequest(ipp_op_t operation, const std::string& printer, int jobId) {
    ipp_t* request = newRequest(operation, printer);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    return request;
}

// What the server made of a request, from its response (null when none came); takes the
// response.
JobResult resultOf(http_t* http, ipp_t* response) {
    // Takes ownership of the response and deletes it. Any status up to
    // IPP_STATUS_OK_EVENTS_COMPLETE counts as success. Without a response, a timeout means
    // NoAnswer, an HTTP error status means Refused, and anything else means Lost.
    JobResult result;
    if (response) {
        const ipp_status_t status = ippGetStatusCode(response);
        ippDelete(response);
        if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) {
            result.outcome = JobOutcome::Printed;
        } else {
            result.outcome = JobOutcome::Refused;
            result.reason = cupsLastErrorString();
        }
    } else if (httpError(http) == ETIMEDOUT) {
        result.outcome = JobOutcome::NoAnswer;
    } else if (httpGetStatus(http) >= HTTP_STATUS_BAD_REQUEST) {
        result.outcome = JobOutcome::Refused;  // turned away at the door (not allowed, ...)
        result.reason = cupsLastErrorString();
    } else {
        result.outcome = JobOutcome::Lost;
    }
    return result;
}

JobResult createHeldJob(http_t* http, const PrintJob& job, const std::string& resource,
                        int& jobId) {
    ipp_t* request = newRequest(IPP_OP_CREATE_JOB, job.printer);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, job.title.c_str());
    cups_option_t* options = nullptr;
    int count = 0;
    for (const auto& [name, value] : job.options) {
        // The user's own hold is left out here and applied later by letGo, so the job cannot print
        // before its document has arrived.
        if (name != kHoldOption)
            count = cupsAddOption(name.c_str(), value.c_str(), count, &options);
    }
    count = cupsAddOption(kHoldOption, kHoldIndefinitely, count, &options);
    cupsEncodeOptions2(request, count, options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
    cupsFreeOptions(count, options);
    ipp_t* response = cupsDoRequest(http, request, resource.c_str());
    // jobId changes only when the response carries a job-id; sendPrintJob starts it at 0 and
    // treats 0 as a refusal.
    if (response) {
        if (ipp_attribute_t* id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER))
            jobId = ippGetInteger(id, 0);
    }
    return resultOf(http, response);
}

JobResult sendDocument(http_t* http, const PrintJob& job, const std::string& resource, int jobId) {
    ipp_t* request = newJobRequest(IPP_OP_SEND_DOCUMENT, job.printer, jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 "application/pdf");
    ippAddBoolean(request, IPP_TAG_OPERATION, "last-document", 1);
    http_status_t status = cupsSendRequest(http, request, resource.c_str(), CUPS_LENGTH_VARIABLE);
    // cupsSendRequest leaves the request with the caller, unlike cupsDoRequest, which frees it.
    ippDelete(request);
    // Each write must return HTTP_STATUS_CONTINUE, and any other status stops the stream. An empty
    // document skips the loop and goes straight to reading the response.
    for (std::size_t at = 0; status == HTTP_STATUS_CONTINUE && at < job.document.size();
         at += kChunk) {
        status = cupsWriteRequestData(http, job.document.data() + at,
                                      std::min(kChunk, job.document.size() - at));
    }
    if (status != HTTP_STATUS_CONTINUE) return resultOf(http, nullptr);
    return resultOf(http, cupsGetResponse(http, resource.c_str()));
}

// Lets the held job go: released, or held as the user chose.
JobResult letGo(http_t* http, const PrintJob& job, int jobId) {
    // The last non-empty job-hold-until wins. With none, the job is released; "indefinite" leaves
    // it held with no request; any other value, such as "night", is set on the job as its hold.
    std::string hold = kNoHold;
    for (const auto& [name, value] : job.options) {
        if (name == kHoldOption && !value.empty()) hold = value;
    }
    if (hold == kHoldIndefinitely) return {JobOutcome::Printed, {}};
    ipp_t* request;
    if (hold == kNoHold) {
        request = newJobRequest(IPP_OP_RELEASE_JOB, job.printer, jobId);
    } else {
        request = newJobRequest(IPP_OP_SET_JOB_ATTRIBUTES, job.printer, jobId);
        cupsEncodeOption(request, IPP_TAG_JOB, kHoldOption, hold.c_str());
    }
    return resultOf(http, cupsDoRequest(http, request, "/jobs/"));
}

// Whether the cancel landed: the server cancelled the job, or answered that it cannot (a job
// already gone).
bool tryCancel(const std::string& printer, int jobId) {
    Connection connection(Clock::now() + kCancelDeadline);
    if (!connection.http()) return false;
    const JobResult result =
        resultOf(connection.http(),
                 cupsDoRequest(connection.http(), newJobRequest(IPP_OP_CANCEL_JOB, printer, jobId),
                               "/jobs/"));
    // Refused counts as landed because the server did answer; NoAnswer and Lost send the caller
    // round again.
    return result.outcome == JobOutcome::Printed || result.outcome == JobOutcome::Refused;
}

// Cancels the held job, in the background: the caller reports at once.
void cancelInBackground(const std::string& printer, int jobId) {
    // printer is captured by value, because the thread outlives the job. The attempt comes before
    // the time check, so at least one cancel is always tried.
    std::thread([printer, jobId] {
        const auto giveUp = Clock::now() + kCancelRetryFor;
        while (!tryCancel(printer, jobId) && Clock::now() < giveUp)
            std::this_thread::sleep_for(kCancelRetryEvery);
    }).detach();
}

}  // namespace

JobResult sendPrintJob(const PrintJob& job, milliseconds deadline) {
    Connection connection(Clock::now() + deadline);
    if (!connection.http()) return {connection.failure(), {}};
    http_t* http = connection.http();
    const std::string resource = "/printers/" + job.printer;
    int jobId = 0;
    JobResult result = createHeldJob(http, job, resource, jobId);
    if (result.outcome != JobOutcome::Printed) return result;
    // With no id there is nothing to cancel, so no background cancel starts.
    if (jobId <= 0) return {JobOutcome::Refused, "no job-id"};
    result = sendDocument(http, job, resource, jobId);
    if (result.outcome == JobOutcome::Printed) result = letGo(http, job, jobId);
    // Until the cancel lands, the job keeps the indefinite hold it was created with, unless letGo
    // has already released it.
    if (result.outcome != JobOutcome::Printed) cancelInBackground(job.printer, jobId);
    return result;
}

}  // namespace pf
