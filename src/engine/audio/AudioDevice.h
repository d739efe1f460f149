#pragma once

#include <QHash>
#include <QString>

#include <AL/alc.h>
#include <AL/alext.h>

/// A decoded sound.
struct AudioClip {
    unsigned buffer = 0; ///< 0 without a sound card, and for a clip that is streamed.
    double seconds = 0;
    bool streamed = false; ///< Played from its file as it sounds, by an AudioStream.
};

/// The sound card, if there is one, and the clips of assets/sounds. Opened by the first sound.
class AudioDevice {
public:
    /// Safe on any thread: opening the card takes a while, which a program may spend on other work meanwhile.
    static AudioDevice& Instance();
    ~AudioDevice();

    bool IsOpen() const { return _context != nullptr; }
    /// Whether the card's mixer runs. It rests while no voice is held: mixing silence costs it as much as sound.
    bool IsMixing() const { return _context && (!_pause || _held > 0); }
    /// Held by each voice while it sounds.
    void Hold();
    void Release();
    /// The clip of "<name>.wav". A missing one warns and is silent.
    AudioClip Clip(const QString& name);

private:
    AudioDevice();
    Q_DISABLE_COPY_MOVE(AudioDevice)

    AudioClip Decode(const QString& name) const;

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    LPALCDEVICEPAUSESOFT _pause = nullptr;
    LPALCDEVICERESUMESOFT _resume = nullptr;
    int _held = 0;
    QHash<QString, AudioClip> _clips;
};
