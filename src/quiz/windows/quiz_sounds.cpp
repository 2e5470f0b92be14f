#include "quiz/windows/quiz_sounds.h"

#include <array>

#include "resources/sounds.h"

namespace quiz {

namespace {

struct ClipSource {
    const char* name;
    const char* path;
};
constexpr ClipSource kClips[] = {
    {"LevelClickSound", res::kLevelClickSound}, {"StepSound", res::kStepSound},
    {"RightSound", res::kRightSound},           {"WrongSound", res::kWrongSound},
    {"CloseSound", res::kCloseSound},
};

}  // namespace

const pf::SoundClip& quizSound(QuizSound role) {
    static const std::array<pf::SoundClip, 5> clips = [] {
        std::array<pf::SoundClip, 5> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] =
                pf::soundClip(QString::fromUtf8(kClips[i].name), QString::fromUtf8(kClips[i].path));
        }
        return all;
    }();
    return clips[static_cast<std::size_t>(role)];
}

void play(QuizSound role) { pf::playSound(quizSound(role)); }

}  // namespace quiz
