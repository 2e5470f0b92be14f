#include "platform/sound/sound_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <mutex>
#include <vector>

namespace pf {

namespace {

// QT_LOGGING_RULES="mathdrill.sound.debug=true" tells why the output could not be opened.
Q_LOGGING_CATEGORY(lcSound, "mathdrill.sound", QtWarningMsg)

// The sink keeps about this much sound queued: a clip that starts while another plays is
// heard at most this late. The feed tops it up far more often than it can run dry.
constexpr int kQueuedMs = 30;
constexpr int kFeedIntervalMs = 5;
// After this much silence the sink is closed, so the audio device may sleep.
constexpr int kCloseAfterSilenceMs = 3000;
// An output that takes no sound for this long while clips wait is given up (the clips with
// it) and opened again on the next play.
constexpr int kStalledMs = 5000;
constexpr int kFallbackRate = 44100;

SoundPlayer* player = nullptr;

}  // namespace

// Lives on the sound thread; every member is touched only there, but for the status shown
// to other threads, which is published whole under its lock.
class SoundWorker : public QObject {
public:
    SoundWorker() : feedTimer_(new QTimer(this)), silenceTimer_(new QTimer(this)) {
        feedTimer_->setTimerType(Qt::PreciseTimer);
        feedTimer_->setInterval(kFeedIntervalMs);
        silenceTimer_->setSingleShot(true);
        silenceTimer_->setInterval(kCloseAfterSilenceMs);
        connect(feedTimer_, &QTimer::timeout, this, &SoundWorker::feed);
        connect(silenceTimer_, &QTimer::timeout, this, &SoundWorker::closeOutput);
    }

    void play(MonoClip clip) {
        if (sink_ == nullptr && !openOutput()) {
            ++status_.dropped;  // silent; the next play tries again
            publish();
            return;
        }
        if (mixerDone()) lastTaken_.start();
        mixer_.add(std::move(clip));
        silenceTimer_->stop();
        feed();
        if (!mixerDone()) feedTimer_->start();
    }

    void shutDown() {
        feedTimer_->stop();
        silenceTimer_->stop();
        closeOutput();
    }

    SoundOutputStatus shown() const {
        std::lock_guard lock(shownLock_);
        return shown_;
    }

private:
    void publish() {
        status_.open = sink_ != nullptr;
        status_.sounding = mixer_.sounding();
        std::lock_guard lock(shownLock_);
        shown_ = status_;
    }

    bool openOutput() {
        ++status_.openAttempts;
        return tryOpenOutput();
    }

    bool tryOpenOutput() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            qCDebug(lcSound) << "no audio output device";
            return false;
        }
        const QAudioFormat preferred = device.preferredFormat();
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setSampleRate(preferred.sampleRate() > 0 ? preferred.sampleRate() : kFallbackRate);
        format.setChannelCount(std::clamp(preferred.channelCount(), 1, 8));
        auto* sink = new QAudioSink(device, format, this);
        sink->setBufferSize(format.bytesForDuration(kQueuedMs * 1000));
        QIODevice* io = sink->start();
        if (io == nullptr || sink->error() != QAudio::NoError) {
            qCDebug(lcSound) << "the audio output did not start:" << sink->error();
            delete sink;
            return false;
        }
        sink_ = sink;
        io_ = io;
        connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            // A server that goes away stops the sink with an error; reopen on the next play.
            if (state == QAudio::StoppedState && sink_ != nullptr &&
                sink_->error() != QAudio::NoError) {
                qCDebug(lcSound) << "the audio output stopped:" << sink_->error();
                QMetaObject::invokeMethod(this, &SoundWorker::closeOutput, Qt::QueuedConnection);
            }
        });
        if (mixer_.outputRate() != format.sampleRate() ||
            mixer_.outputChannels() != format.channelCount()) {
            mixer_ = ClipMixer(format.sampleRate(), format.channelCount());
        }
        qCDebug(lcSound) << "audio output open:" << device.description() << format;
        return true;
    }

    // Closes the sink; clips still waiting for it are dropped.
    void closeOutput() {
        feedTimer_->stop();
        status_.dropped += static_cast<int>(mixer_.sounding());
        mixer_.clear();
        pending_.clear();
        if (sink_ != nullptr) {
            sink_->disconnect(this);
            sink_->stop();
            delete sink_;
            sink_ = nullptr;
            io_ = nullptr;
        }
        publish();
    }

    bool mixerDone() const { return mixer_.sounding() == 0 && pending_.empty(); }

    // Tops the sink's queue up with mixed sound; what the sink did not take waits for the
    // next round.
    void feed() {
        if (sink_ == nullptr) return;
        const int frameBytes = static_cast<int>(sizeof(std::int16_t)) * mixer_.outputChannels();
        const qsizetype wanted = sink_->bytesFree() / frameBytes;
        const qsizetype pendingFrames =
            static_cast<qsizetype>(pending_.size()) / mixer_.outputChannels();
        if (wanted > pendingFrames) {
            const std::size_t before = pending_.size();
            pending_.resize(before + static_cast<std::size_t>(wanted - pendingFrames) *
                                         static_cast<std::size_t>(mixer_.outputChannels()));
            const std::size_t voices = mixer_.sounding();
            const std::size_t made = mixer_.mix(pending_.data() + before,
                                                static_cast<std::size_t>(wanted - pendingFrames));
            status_.played += static_cast<int>(voices - mixer_.sounding());
            pending_.resize(before + made * static_cast<std::size_t>(mixer_.outputChannels()));
        }
        if (!pending_.empty()) {
            const qint64 taken =
                io_->write(reinterpret_cast<const char*>(pending_.data()),
                           static_cast<qint64>(pending_.size() * sizeof(std::int16_t)));
            if (taken > 0) {
                lastTaken_.start();
                const auto samples = static_cast<std::size_t>(taken / frameBytes) *
                                     static_cast<std::size_t>(mixer_.outputChannels());
                pending_.erase(pending_.begin(),
                               pending_.begin() + static_cast<std::ptrdiff_t>(samples));
            }
        }
        if (mixerDone()) {
            feedTimer_->stop();
            silenceTimer_->start();
        } else if (lastTaken_.hasExpired(kStalledMs)) {
            qCDebug(lcSound) << "the audio output takes no sound; closed";
            closeOutput();
        }
        publish();
    }

    QTimer* feedTimer_;
    QTimer* silenceTimer_;
    QAudioSink* sink_ = nullptr;
    QIODevice* io_ = nullptr;
    ClipMixer mixer_{kFallbackRate, 2};
    std::vector<std::int16_t> pending_;  // mixed, not yet taken by the sink
    QElapsedTimer lastTaken_;            // since the sink last took sound
    SoundOutputStatus status_;
    mutable std::mutex shownLock_;
    SoundOutputStatus shown_;
};

struct SoundPlayer::Impl {
    QThread thread;
    SoundWorker* worker = nullptr;
};

SoundPlayer& SoundPlayer::instance() {
    if (player == nullptr) {
        player = new SoundPlayer;
        // Ended while the application object still exists, before Qt's own clean-up.
        qAddPostRoutine(&SoundPlayer::end);
    }
    return *player;
}

void SoundPlayer::end() {
    delete player;
    player = nullptr;
}

SoundPlayer::SoundPlayer() : impl_(new Impl) {
    impl_->thread.setObjectName(QStringLiteral("sound"));
    impl_->worker = new SoundWorker;
    impl_->worker->moveToThread(&impl_->thread);
    impl_->thread.start();
}

SoundPlayer::~SoundPlayer() {
    // The sink and timers belong to the sound thread: they are stopped there.
    QMetaObject::invokeMethod(impl_->worker, &SoundWorker::shutDown, Qt::BlockingQueuedConnection);
    impl_->thread.quit();
    impl_->thread.wait();
    delete impl_->worker;
    delete impl_;
}

void SoundPlayer::play(MonoClip clip) {
    SoundWorker* worker = impl_->worker;
    QMetaObject::invokeMethod(
        worker, [worker, clip = std::move(clip)]() mutable { worker->play(std::move(clip)); },
        Qt::QueuedConnection);
}

SoundOutputStatus SoundPlayer::status() const { return impl_->worker->shown(); }

}  // namespace pf
