// make_sounds OUTDIR: synthesises the quiz game's five sound clips and writes them to OUTDIR
// as RIFF WAVE files: PCM, one channel, 8 bits, each at its sample rate with its exact number
// of samples. Plain C++, fixed numbers and a fixed noise seed: the same compiler and library
// give the same bytes.
//
//   level_click.wav  11000 Hz, 10556 samples: a soft bubble "plop" with a faint echo
//   step.wav         11025 Hz,  5480 samples: two light marimba notes stepping up
//   right.wav        11025 Hz, 15462 samples: a happy rising chime, C E G C, then a sparkle
//   wrong.wav        11025 Hz, 14336 samples: a gentle falling "uh-oh"
//   close.wav        11025 Hz, 11950 samples: a soft swoosh with a falling tone under it
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A clip being made: samples from -1 to 1 at a fixed rate and length.
struct Clip {
    int rate;
    std::vector<double> s;
    Clip(int r, std::size_t samples) : rate(r), s(samples, 0.0) {}
    double seconds(std::size_t i) const { return static_cast<double>(i) / rate; }
    std::size_t at(double t) const {
        return std::min(s.size(), static_cast<std::size_t>(std::max(0.0, t) * rate));
    }
};

// A rise shaped like half a cosine: no corner at either end.
double smoothRise(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// One struck note: partials (frequency ratio, level, decay time), a short soft attack and
// an exponential decay, with its own end fade so it never stops on a step.
struct Partial {
    double ratio;
    double level;
    double decay;  // seconds to fall to 1/e
};

void strike(Clip& c, double start, double length, double frequency, double level,
            std::initializer_list<Partial> partials, double attack = 0.004) {
    const std::size_t from = c.at(start);
    const std::size_t to = c.at(start + length);
    for (std::size_t i = from; i < to; ++i) {
        const double t = c.seconds(i) - start;
        double v = 0;
        for (const Partial& p : partials) {
            const double f = frequency * p.ratio;
            if (f >= c.rate / 2.0) continue;
            v += p.level * std::exp(-t / p.decay) * std::sin(kTwoPi * f * t);
        }
        const double envelope = smoothRise(t / attack) * smoothRise((length - t) / 0.02);
        c.s[i] += level * envelope * v;
    }
}

// A sung note: a soft attack and release, a gentle vibrato, and a pitch that glides from
// `from` to `to` over the note's last `glide` seconds.
void sing(Clip& c, double start, double length, double from, double to, double glide,
          double level) {
    double phase = 0;
    const std::size_t first = c.at(start);
    const std::size_t last = c.at(start + length);
    for (std::size_t i = first; i < last; ++i) {
        const double t = c.seconds(i) - start;
        const double g = smoothRise((t - (length - glide)) / glide);
        const double vibrato = 1.0 + 0.012 * std::sin(kTwoPi * 5.0 * t) * smoothRise(t / 0.15);
        const double f = (from + (to - from) * g) * vibrato;
        phase += kTwoPi * f / c.rate;
        // A round, ocarina-like voice: the fundamental with a little of the next two.
        const double voice =
            std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
        const double envelope =
            smoothRise(t / 0.04) * std::exp(-t / 1.2) * smoothRise((length - t) / 0.18);
        c.s[i] += level * envelope * voice;
    }
}

// The whole clip scaled to a peak of `peak`, leaving room for clips that sound together,
// then faded in and out over a few milliseconds so that it starts and ends on silence.
void finish(Clip& c, double peak) {
    double highest = 0;
    for (double v : c.s) highest = std::max(highest, std::abs(v));
    const double gain = highest > 0 ? peak / highest : 0;
    const std::size_t fade = c.at(0.01);
    for (std::size_t i = 0; i < c.s.size(); ++i) {
        const double in = smoothRise(static_cast<double>(i) / fade);
        const double out = smoothRise(static_cast<double>(c.s.size() - 1 - i) / fade);
        c.s[i] *= gain * in * out;
    }
}

Clip levelClick() {
    Clip c(11000, 10556);
    // A bubble: a sine whose pitch jumps up as it fades, twice, the second softer.
    for (const auto& [start, level] : {std::pair{0.0, 1.0}, std::pair{0.13, 0.35}}) {
        double phase = 0;
        const std::size_t from = c.at(start);
        const std::size_t to = c.at(start + 0.16);
        for (std::size_t i = from; i < to; ++i) {
            const double t = c.seconds(i) - start;
            const double f = 620.0 + 900.0 * smoothRise(t / 0.05);
            phase += kTwoPi * f / c.rate;
            const double envelope =
                smoothRise(t / 0.003) * std::exp(-t / 0.035) * smoothRise((0.16 - t) / 0.02);
            c.s[i] += level * envelope * (std::sin(phase) + 0.15 * std::sin(2 * phase));
        }
    }
    finish(c, 0.45);
    return c;
}

Clip step() {
    Clip c(11025, 5480);
    const std::initializer_list<Partial> marimba{{1.0, 1.0, 0.09}, {4.0, 0.18, 0.02}};
    strike(c, 0.00, 0.22, 784.0, 0.8, marimba);   // G5
    strike(c, 0.10, 0.38, 1046.5, 1.0, marimba);  // C6
    finish(c, 0.45);
    return c;
}

Clip right() {
    Clip c(11025, 15462);
    const std::initializer_list<Partial> bell{
        {1.0, 1.0, 0.35}, {2.0, 0.35, 0.12}, {3.0, 0.12, 0.06}};
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) strike(c, 0.09 * i, 0.6, notes[i], 0.8 + 0.05 * i, bell);
    // The sparkle: C6 and E6 together, ringing on.
    const std::initializer_list<Partial> ring{{1.0, 1.0, 0.45}, {2.0, 0.25, 0.15}};
    strike(c, 0.40, 0.98, 1046.5, 0.9, ring);
    strike(c, 0.40, 0.98, 1318.5, 0.7, ring);
    strike(c, 0.55, 0.83, 2093.0, 0.25, {{1.0, 1.0, 0.25}});
    finish(c, 0.5);
    return c;
}

Clip wrong() {
    Clip c(11025, 14336);
    sing(c, 0.03, 0.34, 392.0, 392.0, 0.1, 1.0);   // "uh", G4
    sing(c, 0.42, 0.80, 329.6, 293.7, 0.35, 0.9);  // "oh", E4 sinking to D4
    finish(c, 0.45);
    return c;
}

Clip close() {
    Clip c(11025, 11950);
    // Noise through a band-pass filter whose centre sweeps down: the swoosh.
    std::uint32_t seed = 0x5EED1234u;
    double low = 0;
    double band = 0;
    const double length = 0.85;
    for (std::size_t i = 0; i < c.at(length); ++i) {
        const double t = c.seconds(i);
        seed = seed * 1664525u + 1013904223u;
        const double noise = static_cast<double>(seed >> 8) / (1u << 23) - 1.0;
        const double centre = 1600.0 * std::pow(250.0 / 1600.0, t / length);
        const double f = 2.0 * std::sin(std::numbers::pi * centre / c.rate);
        const double q = 0.5;
        const double high = noise - low - q * band;
        band += f * high;
        low += f * band;
        const double envelope = smoothRise(t / 0.25) * smoothRise((length - t) / 0.5);
        c.s[i] += 0.4 * envelope * band;
    }
    // A soft tone falling under it, from A5 to A4.
    double phase = 0;
    for (std::size_t i = 0; i < c.at(0.95); ++i) {
        const double t = c.seconds(i);
        phase += kTwoPi * 880.0 * std::pow(0.5, smoothRise(t / 0.7)) / c.rate;
        const double envelope =
            smoothRise(t / 0.12) * std::exp(-t / 0.4) * smoothRise((0.95 - t) / 0.2);
        c.s[i] += 0.5 * envelope * std::sin(phase);
    }
    finish(c, 0.4);
    return c;
}

void put32(std::string& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
}
void put16(std::string& b, std::uint16_t v) {
    b.push_back(static_cast<char>(v));
    b.push_back(static_cast<char>(v >> 8));
}

// The clip as 8-bit unsigned PCM in a RIFF WAVE file: header, "fmt ", "data".
std::string waveFile(const Clip& c) {
    const auto samples = static_cast<std::uint32_t>(c.s.size());
    std::string b;
    b += "RIFF";
    put32(b, 4 + 24 + 8 + samples + samples % 2);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // one channel
    put32(b, static_cast<std::uint32_t>(c.rate));
    put32(b, static_cast<std::uint32_t>(c.rate));  // bytes per second
    put16(b, 1);                                   // bytes per frame
    put16(b, 8);                                   // bits per sample
    b += "data";
    put32(b, samples);
    for (double v : c.s) {
        const long q = std::lround(128.0 + 127.0 * std::clamp(v, -1.0, 1.0));
        b.push_back(static_cast<char>(static_cast<unsigned char>(std::clamp(q, 0L, 255L))));
    }
    if (samples % 2 == 1) b.push_back('\0');
    return b;
}

bool write(const std::string& dir, const char* name, const Clip& c) {
    const std::string path = dir + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = waveFile(c);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%-16s %5d Hz %6zu samples %5.2f s\n", name, c.rate, c.s.size(),
                static_cast<double>(c.s.size()) / c.rate);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = write(dir, "level_click.wav", levelClick());
    ok = write(dir, "step.wav", step()) && ok;
    ok = write(dir, "right.wav", right()) && ok;
    ok = write(dir, "wrong.wav", wrong()) && ok;
    ok = write(dir, "close.wav", close()) && ok;
    return ok ? 0 : 1;
}
