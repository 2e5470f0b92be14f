#include "quiz/windows/quiz_sounds.h"

#include <QFile>
#include <array>

namespace quiz {

namespace {

struct ClipSource {
    const char* name;
    const char* path;
};
constexpr ClipSource kClips[] = {
    {"LevelClickSound", ":/sounds/level_click.wav"},
    {"StepSound", ":/sounds/step.wav"},
    {"RightSound", ":/sounds/right.wav"},
    {"WrongSound", ":/sounds/wrong.wav"},
    {"CloseSound", ":/sounds/close.wav"},
};

// A missing clip stays empty, which the player takes as silence.
pf::SoundClip load(const ClipSource& source) {
    pf::SoundClip clip{QString::fromUtf8(source.name), {}};
    QFile f(QString::fromUtf8(source.path));
    if (f.open(QIODevice::ReadOnly)) clip.wave = f.readAll();
    return clip;
}

}  // namespace

const pf::SoundClip& quizSound(QuizSound role) {
    static const std::array<pf::SoundClip, 5> clips = [] {
        std::array<pf::SoundClip, 5> all;
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = load(kClips[i]);
        return all;
    }();
    return clips[static_cast<std::size_t>(role)];
}

void play(QuizSound role) { pf::playSound(quizSound(role)); }

}  // namespace quiz
