#include "platform/sound/sound_output.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <utility>

namespace pf {

namespace {

// What the main loop has ready is handled in at most this many rounds; none of them waits.
constexpr int kMaxRounds = 16;

}  // namespace

SoundOutput::SoundOutput(std::string clientName)
    : clientName_(std::move(clientName)), loop_(pa_mainloop_new()) {}

SoundOutput::~SoundOutput() {
    close();
    dropConnection();
    if (loop_ != nullptr) pa_mainloop_free(loop_);
}

bool SoundOutput::open(int queuedMs, Deadline deadline) {
    close();
    failure_.clear();
    if (loop_ == nullptr) {
        failure_ = "no main loop for the audio connection";
        return false;
    }
    // Takes in what the server sent while the output was idle: a connection it dropped shows.
    exchange();
    if (context_ != nullptr && connected() == Step::Failed) dropConnection();
    if (context_ == nullptr) {
        context_ = pa_context_new(pa_mainloop_get_api(loop_), clientName_.c_str());
        // Never starts a server of its own: without one the program is silent.
        if (context_ == nullptr ||
            pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            failure_ = "no connection to the audio server";
            if (context_ != nullptr) failure_ += serverError();
            dropConnection();
            return false;
        }
    }
    // A connection still being made when the time is up is kept for the next try.
    if (!waitFor(&SoundOutput::connected, deadline)) {
        return refuse("no connection to the audio server", deadline);
    }
    if (!askSinkFormat(deadline)) return refuse("no default sink", deadline);
    pa_sample_spec spec = sinkSpec_;
    spec.format = PA_SAMPLE_S16NE;
    stream_ = pa_stream_new(context_, "sound clips", &spec, &sinkMap_);
    if (stream_ == nullptr) return refuse("no stream", deadline);
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(
        pa_usec_to_bytes(static_cast<pa_usec_t>(queuedMs) * PA_USEC_PER_MSEC, &spec));
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    // The queued time is the whole way to the sink's output, not the stream's buffer alone.
    if (pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0 ||
        !waitFor(&SoundOutput::streamReady, deadline)) {
        return refuse("no stream", deadline);
    }
    rate_ = static_cast<int>(spec.rate);
    channels_ = spec.channels;
    return true;
}

// Notes why open() failed, and leaves no stream behind nor a connection that has failed.
bool SoundOutput::refuse(const char* what, Deadline deadline) {
    failure_ = what;
    const bool late = std::chrono::steady_clock::now() >= deadline;
    failure_ += late ? std::string(": no answer in time") : serverError();
    // libpulse cannot take back a stream the server is still making: made after all, it would
    // stand there fed by no one, keeping the sink awake, as long as the connection lasts. Only
    // ending the connection removes it; the next open makes a new one.
    const bool streamPending =
        stream_ != nullptr && pa_stream_get_state(stream_) == PA_STREAM_CREATING;
    close();
    if (streamPending || connected() == Step::Failed) dropConnection();
    return false;
}

// The server's word on what went wrong last, if any.
std::string SoundOutput::serverError() const {
    const int error = context_ != nullptr ? pa_context_errno(context_) : PA_OK;
    return error != PA_OK ? std::string(": ") + pa_strerror(error) : std::string();
}

void SoundOutput::close() {
    if (stream_ == nullptr) return;
    if (pa_stream_get_state(stream_) == PA_STREAM_READY) pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
    // The server learns of it now, not at the next use, so its sink may go idle.
    exchange();
}

bool SoundOutput::update() {
    if (stream_ == nullptr) return false;
    exchange();
    if (streamReady() == Step::Done) return true;
    close();
    if (connected() == Step::Failed) dropConnection();
    return false;
}

std::size_t SoundOutput::writableFrames() const {
    if (stream_ == nullptr) return 0;
    const std::size_t bytes = pa_stream_writable_size(stream_);
    if (bytes == static_cast<std::size_t>(-1)) return 0;
    return bytes / (sizeof(std::int16_t) * static_cast<std::size_t>(channels_));
}

bool SoundOutput::write(const std::int16_t* samples, std::size_t frames) {
    if (stream_ == nullptr) return false;
    if (frames == 0) return true;
    const int result = pa_stream_write(
        stream_, samples, frames * sizeof(std::int16_t) * static_cast<std::size_t>(channels_),
        nullptr, 0, PA_SEEK_RELATIVE);
    exchange();
    return result >= 0;
}

void SoundOutput::playQueued() {
    if (stream_ == nullptr) return;
    if (pa_operation* op = pa_stream_trigger(stream_, nullptr, nullptr)) pa_operation_unref(op);
    exchange();
}

bool SoundOutput::waitFor(Step (SoundOutput::*step)() const, Deadline deadline) {
    for (;;) {
        const Step now = (this->*step)();
        if (now != Step::Waiting) return now == Step::Done;
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) return false;
        if (pa_mainloop_prepare(loop_, static_cast<int>(left)) < 0 || pa_mainloop_poll(loop_) < 0 ||
            pa_mainloop_dispatch(loop_) < 0) {
            return false;
        }
    }
}

SoundOutput::Step SoundOutput::connected() const {
    if (context_ == nullptr) return Step::Failed;
    switch (pa_context_get_state(context_)) {
        case PA_CONTEXT_READY:
            return Step::Done;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            return Step::Failed;
        default:
            return Step::Waiting;
    }
}

SoundOutput::Step SoundOutput::sinkKnown() const {
    if (connected() == Step::Failed || sinkAnswer_ == SinkAnswer::None) return Step::Failed;
    return sinkAnswer_ == SinkAnswer::Known ? Step::Done : Step::Waiting;
}

SoundOutput::Step SoundOutput::streamReady() const {
    if (connected() == Step::Failed) return Step::Failed;
    switch (pa_stream_get_state(stream_)) {
        case PA_STREAM_READY:
            return Step::Done;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            return Step::Failed;
        default:
            return Step::Waiting;
    }
}

// Asks for the format of the default sink, each time: the user may have chosen another.
bool SoundOutput::askSinkFormat(Deadline deadline) {
    sinkAnswer_ = SinkAnswer::Waiting;
    const auto answer = [](pa_context*, const pa_sink_info* info, int last, void* data) {
        auto* self = static_cast<SoundOutput*>(data);
        if (self->sinkAnswer_ != SinkAnswer::Waiting) return;
        if (info != nullptr && pa_sample_spec_valid(&info->sample_spec) &&
            pa_channel_map_valid(&info->channel_map)) {
            self->sinkSpec_ = info->sample_spec;
            self->sinkMap_ = info->channel_map;
            self->sinkAnswer_ = SinkAnswer::Known;
        } else if (last != 0) {
            self->sinkAnswer_ = SinkAnswer::None;  // no default sink
        }
    };
    pa_operation* op = pa_context_get_sink_info_by_name(context_, "@DEFAULT_SINK@", answer, this);
    if (op == nullptr) return false;
    const bool known = waitFor(&SoundOutput::sinkKnown, deadline);
    if (pa_operation_get_state(op) == PA_OPERATION_RUNNING) pa_operation_cancel(op);
    pa_operation_unref(op);
    return known;
}

// Sends what is queued for the server and handles what it has sent, without waiting.
void SoundOutput::exchange() {
    if (loop_ == nullptr) return;
    for (int i = 0; i < kMaxRounds && pa_mainloop_iterate(loop_, 0, nullptr) > 0; ++i) {
    }
}

void SoundOutput::dropConnection() {
    if (context_ == nullptr) return;
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

}  // namespace pf
