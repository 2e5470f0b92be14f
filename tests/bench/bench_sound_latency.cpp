// From pf::playSound to the first sample coming back from the audio server: a clip that is
// loud from its first sample is played into a null sink while parec records the sink's
// monitor; the time until the recording shows it is measured, again and again.
//   bench_sound_latency [RUNS]
// Needs PULSE_SERVER pointing at a server with a null sink ("null"): sound_latency.sh starts
// a private one and runs this. The figure includes the recording's own latency (2 ms asked),
// so it is an upper bound for the time the first sample takes to reach the server.
//
// Four cases: the very first play of the process (the audio connection is made), a play
// while the output is open (a clip played a moment before), a play after the output was
// closed for silence, and a play over a soft clip that is sounding (the new clip waits behind
// what the sink has queued).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/program.h"
#include "platform/sound/sound.h"
#include "platform/sound/sound_player.h"

namespace {

// A 441 Hz square wave at 11025 Hz, at full strength from the first sample (or soft, below
// what the monitor counts as loud), lasting `samples` samples.
QByteArray squareClip(int samples, bool loud) {
    QByteArray b("RIFF");
    auto put32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i) b.append(static_cast<char>(v >> (8 * i)));
    };
    put32(36 + samples);
    b.append("WAVEfmt ");
    put32(16);
    b.append("\x01\x00\x01\x00", 4);
    put32(11025);
    put32(11025);
    b.append("\x01\x00\x08\x00", 4);
    b.append("data");
    put32(samples);
    const char high = loud ? '\xE0' : '\x88';
    const char low = loud ? '\x20' : '\x78';
    for (int i = 0; i < samples; ++i) b.append((i / 12) % 2 ? low : high);
    return b;
}

class Monitor {
public:
    bool start() {
        parec_.start("parec", {"-d", "null.monitor", "--raw", "--format=s16le", "--channels=1",
                               "--rate=44100", "--latency-msec=2"});
        if (!parec_.waitForStarted(5000)) return false;
        // Running once the first bytes come.
        return parec_.waitForReadyRead(5000) && (parec_.readAll(), true);
    }
    // Reads until a loud sample comes; returns false after `ms` without one.
    bool waitForSound(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (!parec_.waitForReadyRead(ms - static_cast<int>(t.elapsed()))) return false;
            if (loud(parec_.readAll())) return true;
        }
        return false;
    }
    // Reads until `ms` milliseconds have passed without a loud sample.
    void waitForSilence(int ms) {
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < ms) {
            if (parec_.waitForReadyRead(10) && loud(parec_.readAll())) quiet.restart();
        }
    }
    void stop() {
        parec_.kill();
        parec_.waitForFinished(2000);
    }

private:
    bool loud(const QByteArray& bytes) {
        // Samples may be split across reads: keep an odd byte for the next read.
        carry_.append(bytes);
        bool found = false;
        const qsizetype whole = carry_.size() & ~qsizetype(1);
        for (qsizetype i = 0; i < whole; i += 2) {
            const auto v = static_cast<qint16>(static_cast<quint8>(carry_[i]) |
                                               static_cast<quint8>(carry_[i + 1]) << 8);
            if (v > 8000 || v < -8000) found = true;
        }
        carry_.remove(0, whole);
        return found;
    }
    QProcess parec_;
    QByteArray carry_;
};

double measure(Monitor& monitor, const pf::SoundClip& clip) {
    QElapsedTimer t;
    t.start();
    pf::playSound(clip);
    if (!monitor.waitForSound(5000)) return -1;
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

void report(const char* what, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s runs %3zu   min %6.1f ms   median %6.1f ms   max %6.1f ms\n", what,
                ms.size(), ms.front(), ms[ms.size() / 2], ms.back());
}

int runBench(int runs) {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        std::fprintf(stderr, "bench_sound_latency: set PULSE_SERVER (see sound_latency.sh)\n");
        return 2;
    }
    Monitor monitor;
    if (!monitor.start()) {
        std::fprintf(stderr, "bench_sound_latency: parec did not start\n");
        return 1;
    }
    const pf::SoundClip clip{QStringLiteral("Loud"), squareClip(2205, true)};
    const pf::SoundClip soft{QStringLiteral("Soft"), squareClip(11025, false)};
    monitor.waitForSilence(300);

    std::vector<double> first{measure(monitor, clip)};
    if (first.front() < 0) {
        std::fprintf(stderr, "bench_sound_latency: nothing was heard\n");
        return 1;
    }
    std::vector<double> open;
    for (int i = 0; i < runs; ++i) {
        monitor.waitForSilence(150);  // the output stays open: the last clip ended just now
        if (const double ms = measure(monitor, clip); ms >= 0) open.push_back(ms);
    }
    std::vector<double> reopened;
    for (int i = 0; i < std::min(runs, 5); ++i) {
        monitor.waitForSilence(200);
        while (pf::SoundPlayer::instance().status().open) QThread::msleep(20);
        if (const double ms = measure(monitor, clip); ms >= 0) reopened.push_back(ms);
    }
    std::vector<double> over;
    for (int i = 0; i < runs; ++i) {
        monitor.waitForSilence(150);
        pf::playSound(soft);
        // Somewhere inside the soft clip, not on a whole feed period.
        QThread::usleep(static_cast<unsigned long>(100000 + 1700 * i));
        if (const double ms = measure(monitor, clip); ms >= 0) over.push_back(ms);
    }
    monitor.stop();
    report("first play (connects)", first);
    report("output open", open);
    report("output closed for silence", reopened);
    report("over a clip already sounding", over);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Ends as the program does, with the sound thread as it is.
    pf::endProcess(runBench(argc > 1 ? std::max(1, std::atoi(argv[1])) : 20));
}
