// Sound: RIFF WAVE clips played asynchronously from memory. A clip that starts does not stop
// one that is still sounding; the player belongs to the program, so a sound started by a
// window that then closes plays to its end. Without an audio device the program is silent
// and nothing else changes.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/sound/clip_mixer.h"

namespace pf {

// A clip as the program keeps it: its RIFF WAVE bytes are read once, when it is made, into the
// samples that every play of it mixes.
struct SoundClip {
    SoundClip() = default;
    SoundClip(QString name, const QByteArray& wave);

    QString name;                             // the clip's role, "StepSound"
    std::shared_ptr<const MonoClip> samples;  // nullptr when the bytes are no clip to play
};

// Starts the clip and returns at once. A malformed clip plays nothing.
void playSound(const SoundClip& clip);

// The clip of that role read from a file or an embedded resource (":/sounds/step.wav"); it has
// no samples, and plays nothing, when the file cannot be read.
SoundClip soundClip(const QString& name, const QString& path);

}  // namespace pf
