/*
 * Builds a SoundClip by parsing and downmixing its bytes once. It plays the clip through the
 * shared player unless a test hook takes the call.
 */
#include "platform/sound/sound.h"

#include <QCoreApplication>
#include <QFile>

#include "platform/sound/riff.h"
#include "platform/sound/sound_player.h"
#include "platform/sound/sound_test_hooks.h"

namespace pf {

SoundClip::SoundClip(QString name_, const QByteArray& wave) : name(std::move(name_)) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(wave.constData());
    const std::optional<WaveData> read = readWave({bytes, static_cast<std::size_t>(wave.size())});
    if (!read) return;
    std::optional<MonoClip> mono = toMonoClip(*read);
    // A clip with no whole frames stays null, so playSound ignores it.
    if (mono && !mono->samples.empty())
        samples = std::make_shared<const MonoClip>(std::move(*mono));
}

void playSound(const SoundClip& clip) {
    if (const auto& hook = soundTestHooks().playSound) {
        hook(clip);
        return;
    }
    // Without an application object the player cannot be made, so nothing plays.
    if (QCoreApplication::instance() == nullptr || !clip.samples) return;
    SoundPlayer::instance().play(clip.samples);
}

SoundClip soundClip(const QString& name, const QString& path) {
    QFile file(path);
    return {name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()};
}

}  // namespace pf
