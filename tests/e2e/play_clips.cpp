// play_clips CLIP...: plays the embedded clips (":/sounds/right.wav") all at once through the
// program's sound player, from a window that closes straight after, and ends once they have
// been played out. Exit code 0 when they were played, 3 when they were not (no audio output,
// or one that took nothing), 2 for a clip that cannot be read.
#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "platform/sound/sound.h"
#include "platform/sound/sound_player.h"

namespace {

int playClips(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList names = app.arguments().mid(1);
    if (names.isEmpty()) {
        std::fprintf(stderr, "usage: play_clips CLIP...\n");
        return 2;
    }
    QList<pf::SoundClip> clips;
    for (const QString& name : names) {
        clips.append(pf::soundClip(name, name));
        if (clips.last().wave.isEmpty()) {
            std::fprintf(stderr, "play_clips: cannot read %s\n", qPrintable(name));
            return 2;
        }
    }
    {
        // The clips belong to the program, not to the window that starts them.
        QWidget window;
        window.show();
        for (const pf::SoundClip& clip : clips) pf::playSound(clip);
    }
    const auto count = static_cast<int>(clips.size());
    QDeadlineTimer deadline(30000);
    pf::SoundOutputStatus s;
    for (;;) {
        s = pf::SoundPlayer::instance().status();
        if (s.played + s.dropped == count) break;
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "play_clips: the clips did not finish\n");
            return 1;
        }
        QThread::msleep(10);
    }
    if (s.dropped > 0) {
        std::printf("play_clips: no audio output, silent\n");
        return 3;
    }
    // What is still queued in the sink plays out before the program ends.
    QThread::msleep(300);
    std::printf("play_clips: played %d clip(s)\n", count);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int code = playClips(argc, argv);
    // Ends here, with the application object and the sound player already gone: Qt 6.4's
    // PulseAudio connection, torn down by the exit handlers, now and then crashes there
    // (about one exit in five hundred), which is not what this tool checks.
    std::fflush(nullptr);
    std::_Exit(code);
}
