#include "platform/sound/sound.h"

#include <QCoreApplication>
#include <QFile>

#include "platform/sound/riff.h"
#include "platform/sound/sound_player.h"
#include "platform/test_hooks.h"

namespace pf {

void playSound(const SoundClip& clip) {
    if (const auto& hook = testHooks().playSound) {
        hook(clip);
        return;
    }
    if (QCoreApplication::instance() == nullptr) return;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(clip.wave.constData());
    const std::optional<WaveData> wave =
        readWave({bytes, static_cast<std::size_t>(clip.wave.size())});
    if (!wave) return;
    std::optional<MonoClip> mono = toMonoClip(*wave);
    if (!mono || mono->samples.empty()) return;
    SoundPlayer::instance().play(std::move(*mono));
}

SoundClip soundClip(const QString& name, const QString& path) {
    QFile file(path);
    SoundClip clip{name, {}};
    if (file.open(QIODevice::ReadOnly)) clip.wave = file.readAll();
    return clip;
}

}  // namespace pf
