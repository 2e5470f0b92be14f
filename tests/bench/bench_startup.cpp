// Start-up to the first whole frame and peak memory of the main window, side by side with a
// bare frameless Qt window of the same size (and one that draws a line of Chinese text), each
// started as its own process several times.
//   bench_startup PROBE [RUNS]
// Uses whatever QT_QPA_PLATFORM / DISPLAY the environment gives (offscreen or Xvfb).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double ms = 0;
    long rssKb = 0;
};

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

bool runOnce(const char* probe, const char* mode, Sample& out) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    char* args[] = {const_cast<char*>(probe), const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    const long long start = nowNs();
    const int rc = posix_spawn(&pid, probe, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return false;
    }
    std::string text;
    char buf[256];
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long painted = 0;
    long rss = 0;
    const size_t at = text.find("painted ");
    if (at == std::string::npos ||
        std::sscanf(text.c_str() + at, "painted %lld %ld", &painted, &rss) != 2) {
        return false;
    }
    out = {static_cast<double>(painted - start) / 1e6, rss};
    return true;
}

Sample median(std::vector<Sample> v) {
    std::sort(v.begin(), v.end(), [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
    Sample m = v[v.size() / 2];
    std::vector<long> rss;
    for (const Sample& s : v) rss.push_back(s.rssKb);
    std::sort(rss.begin(), rss.end());
    m.rssKb = rss[rss.size() / 2];
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s STARTUP_PROBE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    const char* modes[] = {"app", "bare", "text"};
    std::vector<Sample> samples[3];
    for (int i = 0; i < runs; ++i) {  // interleaved, so that all see the same machine
        for (int m = 0; m < 3; ++m) {
            Sample s;
            if (!runOnce(argv[1], modes[m], s)) return 1;
            samples[m].push_back(s);
        }
    }
    const Sample a = median(samples[0]), b = median(samples[1]), t = median(samples[2]);
    std::printf("%-34s %12s %14s\n", "window", "first frame", "peak memory");
    std::printf("%-34s %9.1f ms %11ld kB\n", "main window", a.ms, a.rssKb);
    std::printf("%-34s %9.1f ms %11ld kB\n", "bare frameless window", b.ms, b.rssKb);
    std::printf("%-34s %9.1f ms %11ld kB\n", "bare window with one line of text", t.ms, t.rssKb);
    std::printf("%-34s %11.2fx %13.2fx\n", "main window / bare window", a.ms / b.ms,
                double(a.rssKb) / double(b.rssKb));
    return 0;
}
