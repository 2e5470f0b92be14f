#include "platform/sound/sound_player.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>
#include <mutex>
#include <optional>

#include "platform/sound/clip_feed.h"
#include "platform/sound/sound_output.h"

namespace pf {

namespace {

// QT_LOGGING_RULES="mathdrill.sound.debug=true" tells why the output could not be opened.
Q_LOGGING_CATEGORY(lcSound, "mathdrill.sound", QtWarningMsg)

using Clock = ClipFeed::Clock;

// The sink keeps about this much sound queued: a clip that starts while another plays is
// heard at most this late. The feed tops it up far more often than it can run dry.
constexpr int kQueuedMs = 30;
constexpr int kFeedIntervalMs = 5;
// After this much silence the sink is closed, so the audio device may sleep.
constexpr int kCloseAfterSilenceMs = 3000;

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

    // Plays the clip called for at `calledAt`, if it can start in time.
    void play(std::shared_ptr<const MonoClip> clip, Clock::time_point calledAt) {
        // An output that the server dropped while it was idle is opened anew.
        if (output_.isOpen() && !output_.update()) closeOutput();
        // The output is opened for as long as the clip may still start, and no longer: a
        // server that does not answer by then does not hold up the plays behind it.
        const Clock::time_point startBy = calledAt + ClipFeed::kStartWithin;
        if (!output_.isOpen() && (Clock::now() >= startBy || !openOutput(startBy))) {
            ++unheard_;  // silent; the next play tries again
            publish();
            return;
        }
        feed_.add(std::move(clip), calledAt, Clock::now());
        silenceTimer_->stop();
        feed();
        if (!feed_.idle()) feedTimer_->start();
    }

    SoundOutputStatus shown() const {
        std::lock_guard lock(shownLock_);
        return shown_;
    }

private:
    void publish() {
        status_.open = output_.isOpen();
        status_.sounding = feed_.sounding() + feed_.waiting();
        status_.played = feed_.played();
        status_.dropped = unheard_ + feed_.dropped();
        std::lock_guard lock(shownLock_);
        shown_ = status_;
    }

    bool openOutput(Clock::time_point deadline) {
        ++status_.openAttempts;
        if (!output_.open(kQueuedMs, deadline)) {
            qCDebug(lcSound) << "no audio output:" << output_.failure().c_str();
            return false;
        }
        if (feed_.outputRate() != output_.rate() || feed_.outputChannels() != output_.channels())
            feed_.setFormat(output_.rate(), output_.channels());
        qCDebug(lcSound) << "audio output open:" << output_.rate() << "Hz," << output_.channels()
                         << "channels";
        return true;
    }

    // Closes the output; clips still sounding or waiting are dropped.
    void closeOutput() {
        feedTimer_->stop();
        feed_.dropAll();
        output_.close();
        publish();
    }

    // Tops the sink's queue up with mixed sound, or drops what can no longer be heard in time.
    void feed() {
        if (!output_.isOpen()) return;
        if (!output_.update()) {
            qCDebug(lcSound) << "the audio output was lost";
            closeOutput();
            return;
        }
        const std::optional<std::size_t> made =
            feed_.feed(output_.writableFrames(), Clock::now(),
                       [this](const std::int16_t* samples, std::size_t frames) {
                           return output_.write(samples, frames);
                       });
        if (!made) {
            qCDebug(lcSound) << "the audio output refused the sound; closed";
            closeOutput();
            return;
        }
        // A last piece shorter than the sink waits for before it starts is played too.
        if (*made > 0 && feed_.idle()) output_.playQueued();
        if (feed_.idle()) {
            feedTimer_->stop();
            silenceTimer_->start();
        }
        publish();
    }

    QTimer* feedTimer_;
    QTimer* silenceTimer_;
    SoundOutput output_;
    ClipFeed feed_{48000, 2};
    int unheard_ = 0;  // clips dropped before they reached the feed: no output in time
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
    // The clip's time is that of its event, however long the sound thread takes to reach it.
    const Clock::time_point calledAt = Clock::now();
    SoundWorker* worker = &impl_->worker;
    QMetaObject::invokeMethod(
        worker,
        [worker, clip = std::move(clip), calledAt]() mutable {
            worker->play(std::move(clip), calledAt);
        },
        Qt::QueuedConnection);
}

SoundOutputStatus SoundPlayer::status() const { return impl_->worker.shown(); }

}  // namespace pf
