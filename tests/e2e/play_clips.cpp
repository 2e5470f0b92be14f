// play_clips CLIP...: plays the embedded clips (":/sounds/right.wav") all at once through the
// program's sound player, from a window that closes straight after, and ends once they have
// been played out. Exit code 0 when they were played, 3 when they were not (no audio output,
// or one that took nothing), 2 for a clip that cannot be read or is no clip to play.
//
// play_clips -: one player for a whole run, as the program has. Each line of the standard
// input is a command:
//   CLIP             plays the clip; once it has been played out answers "played", or
//                    "silent" when it was not, or not to its end
//   start CLIP       plays the clip and answers "started" at once
//   every MS N CLIP  plays the clip N times, one play call every MS milliseconds, and answers
//                    "called" after the last call
//   settle           once each clip of start and every since the last settle has been played
//                    out or dropped, answers "played P dropped D" for them
//   quick-opens N    opens an output of its own (the client "play_clips quick opens") N times,
//                    giving each open a little more time than the last, from none up to a
//                    millisecond, then once with a second to spare, closing it each time, and
//                    answers "opened K of N+1"; the output lives on
// Settle before a CLIP command, whose answer counts only its own clip. At the end of the input it
// ends at once with code 0, the way the program ends: whatever still sounds, or waits on the audio
// server, is not waited for.
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/program.h"
#include "platform/sound/sound.h"
#include "platform/sound/sound_output.h"
#include "platform/sound/sound_player.h"

namespace {

// Plays the clips from a window that closes straight after; waits until each has been played
// to its end or dropped. Returns 0 when all were played, 3 when some were not, 1 when they
// did not finish.
int playAndWait(const QList<pf::SoundClip>& clips) {
    const pf::SoundOutputStatus before = pf::SoundPlayer::instance().status();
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
        if (s.played + s.dropped == before.played + before.dropped + count) break;
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "play_clips: the clips did not finish\n");
            return 1;
        }
        QThread::msleep(10);
    }
    if (s.dropped > before.dropped) return 3;
    // What is still queued in the sink plays out before anything else happens.
    QThread::msleep(300);
    return 0;
}

bool readClip(const QString& name, QList<pf::SoundClip>& clips) {
    clips.append(pf::soundClip(name, name));
    if (clips.last().samples) return true;
    std::fprintf(stderr, "play_clips: cannot read %s\n", qPrintable(name));
    return false;
}

void answer(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// The clips played by start and every and not yet settled: how many, and the player's status
// before the first of them.
struct Unsettled {
    int count = 0;
    pf::SoundOutputStatus before;

    void played(const pf::SoundClip& clip) {
        if (count++ == 0) before = pf::SoundPlayer::instance().status();
        pf::playSound(clip);
    }
    // Waits until each has been played out or dropped; false when they did not finish.
    bool settle() {
        QDeadlineTimer deadline(30000);
        for (;;) {
            const pf::SoundOutputStatus s = pf::SoundPlayer::instance().status();
            const int played = s.played - before.played, dropped = s.dropped - before.dropped;
            if (played + dropped == count) {
                answer(qPrintable(QStringLiteral("played %1 dropped %2").arg(played).arg(dropped)));
                count = 0;
                return true;
            }
            if (deadline.hasExpired()) return false;
            QThread::msleep(10);
        }
    }
};

int playLines() {
    const QRegularExpression start(QStringLiteral("^start (\\S+)$"));
    const QRegularExpression every(QStringLiteral("^every (\\d+) (\\d+) (\\S+)$"));
    const QRegularExpression quickOpens(QStringLiteral("^quick-opens (\\d+)$"));
    pf::SoundOutput quickOutput("play_clips quick opens");
    Unsettled unsettled;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromStdString(line);
        QList<pf::SoundClip> clips;
        if (const QRegularExpressionMatch m = start.match(command); m.hasMatch()) {
            if (!readClip(m.captured(1), clips)) return 2;
            unsettled.played(clips.first());
            answer("started");
            continue;
        }
        if (const QRegularExpressionMatch m = every.match(command); m.hasMatch()) {
            if (!readClip(m.captured(3), clips)) return 2;
            const int interval = m.captured(1).toInt(), count = m.captured(2).toInt();
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < count; ++i) {
                // The calls keep to their times, however long one of them takes.
                const qint64 due = static_cast<qint64>(i) * interval;
                if (clock.elapsed() < due)
                    QThread::msleep(static_cast<unsigned long>(due - clock.elapsed()));
                unsettled.played(clips.first());
            }
            answer("called");
            continue;
        }
        if (const QRegularExpressionMatch m = quickOpens.match(command); m.hasMatch()) {
            const int count = m.captured(1).toInt();
            int opened = 0;
            for (int i = 0; i <= count; ++i) {
                using namespace std::chrono;
                const auto time = i < count ? microseconds(1000 * i / count) : microseconds(1s);
                if (quickOutput.open(30, steady_clock::now() + time)) ++opened;
                quickOutput.close();
            }
            answer(qPrintable(QStringLiteral("opened %1 of %2").arg(opened).arg(count + 1)));
            continue;
        }
        if (command == QStringLiteral("settle")) {
            if (!unsettled.settle()) {
                std::fprintf(stderr, "play_clips: the clips did not finish\n");
                return 1;
            }
            continue;
        }
        if (!readClip(command, clips)) return 2;
        const int code = playAndWait(clips);
        if (code == 1) return 1;
        answer(code == 0 ? "played" : "silent");
    }
    return 0;
}

int playClips(const QStringList& names) {
    if (names.isEmpty()) {
        std::fprintf(stderr, "usage: play_clips CLIP... | play_clips -\n");
        return 2;
    }
    if (names == QStringList{QStringLiteral("-")}) return playLines();
    QList<pf::SoundClip> clips;
    for (const QString& name : names) {
        if (!readClip(name, clips)) return 2;
    }
    const int code = playAndWait(clips);
    if (code == 3) std::printf("play_clips: no audio output, silent\n");
    if (code == 0) std::printf("play_clips: played %d clip(s)\n", static_cast<int>(clips.size()));
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    pf::endProcess(playClips(app.arguments().mid(1)));
}
