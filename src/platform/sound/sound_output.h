// One playback stream of 16-bit samples on the audio server, through libpulse (PulseAudio,
// or PipeWire serving the same protocol). No Qt, no threads of its own: the thread that uses
// the object drives it, and only open() ever waits, at most the time it is given.
//
// The connection to the server outlives the stream. One the server has dropped (it stopped or
// restarted), or one that could not be made, is noticed and made anew by the next open(), so a
// server that comes back, or starts after the program, is heard again.
#pragma once

#include <pulse/channelmap.h>
#include <pulse/sample.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

struct pa_context;
struct pa_mainloop;
struct pa_stream;

namespace pf {

class SoundOutput {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    // `clientName` is how the server lists the program.
    explicit SoundOutput(std::string clientName);
    ~SoundOutput();

    // Opens a stream at the rate and channel count of the server's default sink, which keeps
    // about `queuedMs` of sound queued, in the stream and the sink together; waits for the
    // server until `deadline` at the latest. False when there is no server, no sink, or no
    // answer in time.
    bool open(int queuedMs, Deadline deadline);
    // Closes the stream; what it still held is not played.
    void close();
    bool isOpen() const { return stream_ != nullptr; }
    // Why the last open() failed, for the log.
    const std::string& failure() const { return failure_; }

    int rate() const { return rate_; }
    int channels() const { return channels_; }

    // Handles what the server has sent, without waiting. False once the stream is lost (the
    // server went away or ended it); it is closed then.
    bool update();
    // How many frames the stream takes now: room up to the queued time it keeps.
    std::size_t writableFrames() const;
    // Queues `frames` frames (channels() samples each, interleaved), at most writableFrames().
    // False when the stream did not take them: there is none, or the server refused them.
    bool write(const std::int16_t* samples, std::size_t frames);
    // Starts playing what is queued, although it may be less than the stream waits for before
    // it starts on its own: the last of the sound.
    void playQueued();

    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

private:
    enum class Step { Waiting, Done, Failed };
    bool waitFor(Step (SoundOutput::*step)() const, Deadline deadline);
    Step connected() const;
    Step sinkKnown() const;
    Step streamReady() const;
    bool askSinkFormat(Deadline deadline);
    bool refuse(const char* what, Deadline deadline);
    std::string serverError() const;
    void exchange();
    void dropConnection();

    std::string clientName_;
    pa_mainloop* loop_;  // nullptr when libpulse could not make it: the output never opens
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    std::string failure_;
    // The default sink's format, as the server last told it.
    pa_sample_spec sinkSpec_{};
    pa_channel_map sinkMap_{};
    enum class SinkAnswer { Waiting, Known, None } sinkAnswer_ = SinkAnswer::Waiting;
};

}  // namespace pf
