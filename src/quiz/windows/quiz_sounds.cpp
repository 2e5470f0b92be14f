/*
 * Maps each QuizSound role to a clip built from a name and a resource path on first use; play
 * looks the clip up and hands it to pf::playSound.
 */
#include "quiz/windows/quiz_sounds.h"

#include <array>

#include "resources/sounds.h"
#include "runtime/enum_rows.h"

namespace quiz {

namespace {

struct ClipSource {
    QuizSound role;
    const char* name;
    const char* path;
};
constexpr ClipSource kClips[] = {
    {QuizSound::LevelClick, "LevelClickSound", res::kLevelClickSound},
    {QuizSound::Step, "StepSound", res::kStepSound},
    {QuizSound::Right, "RightSound", res::kRightSound},
    {QuizSound::Wrong, "WrongSound", res::kWrongSound},
    {QuizSound::Close, "CloseSound", res::kCloseSound},
};
// Ensures row i holds the role whose value is i, which the index lookup in quizSound depends on.
static_assert(rt::rowsFollowEnum(kClips, &ClipSource::role, QuizSound::Close));

}  // namespace

const pf::SoundClip& quizSound(QuizSound role) {
    // A function-local static, so the clips are built once, on the first call.
    static const std::array<pf::SoundClip, std::size(kClips)> clips = [] {
        std::array<pf::SoundClip, std::size(kClips)> all;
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
