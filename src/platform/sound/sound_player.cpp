#include "platform/sound/sound_player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>
#include <mutex>
#include <vector>

#include "platform/sound/sound_output.h"

namespace pf {

namespace {

// QT_LOGGING_RULES="mathdrill.sound.debug=true" tells why the output could not be opened.
Q_LOGGING_CATEGORY(lcSound, "mathdrill.sound", QtWarningMsg)

// The sink keeps about this much sound queued: a clip that starts while another plays is
// heard at most this late. The feed tops it up far more often than it can run dry.
constexpr int kQueuedMs = 30;
constexpr int kFeedIntervalMs = 5;
// The longest the sound thread waits for the audio server to answer when it opens the output.
constexpr int kOpenWaitMs = 1000;
// After this much silence the sink is closed, so the audio device may sleep.
constexpr int kCloseAfterSilenceMs = 3000;
// An output that takes no sound for this long while clips wait is given up (the clips with
// it) and opened again on the next play.
constexpr int kStalledMs = 5000;

}  // namespace

// Lives on the sound thread; every member is touched only there, but for the status shown
// to other threads, which is published whole under its lock.
class SoundWorker : public QObject {
public:
    SoundWorker()
        : feedTimer_(new QTimer(this)),
          silenceTimer_(new QTimer(this)),
          output_(QCoreApplication::applicationName().toStdString()) {
        feedTimer_->setTimerType(Qt::PreciseTimer);
        feedTimer_->setInterval(kFeedIntervalMs);
        silenceTimer_->setSingleShot(true);
        silenceTimer_->setInterval(kCloseAfterSilenceMs);
        connect(feedTimer_, &QTimer::timeout, this, &SoundWorker::feed);
        connect(silenceTimer_, &QTimer::timeout, this, &SoundWorker::closeOutput);
    }

    void play(std::shared_ptr<const MonoClip> clip) {
        // An output that the server dropped while it was idle is opened anew.
        if (output_.isOpen() && !output_.update()) closeOutput();
        if (!output_.isOpen() && !openOutput()) {
            ++status_.dropped;  // silent; the next play tries again
            publish();
            return;
        }
        if (mixer_.sounding() == 0) lastTaken_.start();
        mixer_.add(std::move(clip));
        silenceTimer_->stop();
        feed();
        if (mixer_.sounding() > 0) feedTimer_->start();
    }

    SoundOutputStatus shown() const {
        std::lock_guard lock(shownLock_);
        return shown_;
    }

private:
    void publish() {
        status_.open = output_.isOpen();
        status_.sounding = mixer_.sounding();
        std::lock_guard lock(shownLock_);
        shown_ = status_;
    }

    bool openOutput() {
        ++status_.openAttempts;
        if (!output_.open(kQueuedMs, kOpenWaitMs)) {
            qCDebug(lcSound) << "no audio output:" << output_.failure().c_str();
            return false;
        }
        if (mixer_.outputRate() != output_.rate() ||
            mixer_.outputChannels() != output_.channels()) {
            mixer_ = ClipMixer(output_.rate(), output_.channels());
        }
        qCDebug(lcSound) << "audio output open:" << output_.rate() << "Hz," << output_.channels()
                         << "channels";
        return true;
    }

    // Closes the output; clips still sounding are dropped.
    void closeOutput() {
        feedTimer_->stop();
        status_.dropped += static_cast<int>(mixer_.sounding());
        mixer_.clear();
        output_.close();
        publish();
    }

    // Tops the sink's queue up with mixed sound.
    void feed() {
        if (!output_.isOpen()) return;
        if (!output_.update()) {
            qCDebug(lcSound) << "the audio output was lost";
            closeOutput();
            return;
        }
        const std::size_t wanted = output_.writableFrames();
        if (wanted > 0 && mixer_.sounding() > 0) {
            mixed_.resize(wanted * static_cast<std::size_t>(mixer_.outputChannels()));
            const std::size_t voices = mixer_.sounding();
            const std::size_t made = mixer_.mix(mixed_.data(), wanted);
            const auto ended = static_cast<int>(voices - mixer_.sounding());
            if (!output_.write(mixed_.data(), made)) {
                qCDebug(lcSound) << "the audio output refused the sound; closed";
                status_.dropped += ended;  // their last piece never reached the sink
                closeOutput();
                return;
            }
            status_.played += ended;
            lastTaken_.start();
            // A last piece shorter than the sink waits for before it starts is played too.
            if (mixer_.sounding() == 0) output_.playQueued();
        }
        if (mixer_.sounding() == 0) {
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
    SoundOutput output_;
    ClipMixer mixer_{48000, 2};
    std::vector<std::int16_t> mixed_;  // one round of the feed
    QElapsedTimer lastTaken_;          // since the sink last took sound
    SoundOutputStatus status_;
    mutable std::mutex shownLock_;
    SoundOutputStatus shown_;
};

struct SoundPlayer::Impl {
    QThread thread;
    SoundWorker worker;
};

SoundPlayer& SoundPlayer::instance() {
    static SoundPlayer* const player = new SoundPlayer;
    return *player;
}

SoundPlayer::SoundPlayer() : impl_(std::make_unique<Impl>()) {
    impl_->thread.setObjectName(QStringLiteral("sound"));
    impl_->worker.moveToThread(&impl_->thread);
    impl_->thread.start();
}

void SoundPlayer::play(std::shared_ptr<const MonoClip> clip) {
    SoundWorker* worker = &impl_->worker;
    QMetaObject::invokeMethod(
        worker, [worker, clip = std::move(clip)]() mutable { worker->play(std::move(clip)); },
        Qt::QueuedConnection);
}

SoundOutputStatus SoundPlayer::status() const { return impl_->worker.shown(); }

}  // namespace pf
