#pragma once

#include <QHash>
#include <QString>

#include <AL/alc.h>

/// A decoded sound.
struct AudioClip {
    unsigned buffer = 0; ///< 0 without a sound card.
    double seconds = 0;
};

/// The sound card, if there is one, and the clips of assets/sounds. Opened by the first sound.
class AudioDevice {
public:
    static AudioDevice& Instance();
    ~AudioDevice();

    bool IsOpen() const { return _context != nullptr; }
    /// The clip of "<name>.wav". A missing one warns and is silent.
    AudioClip Clip(const QString& name);

private:
    AudioDevice();
    Q_DISABLE_COPY_MOVE(AudioDevice)

    AudioClip Decode(const QString& name) const;

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    QHash<QString, AudioClip> _clips;
};
