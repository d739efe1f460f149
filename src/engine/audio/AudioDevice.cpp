#include "engine/audio/AudioDevice.h"

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

#include <QCoreApplication>

#include <AL/al.h>
#include <AL/alext.h>

#include <vector>

namespace {

constexpr int soundRate = 22050;
// The music, the dice and the shared source, each with room for clips that overlap.
constexpr int monoSources = 16;
constexpr int stereoSources = 1;
// Longer clips are fed to the card a second at a time rather than decoded whole: the music would take a megabyte
// and a half.
constexpr double streamAbove = 5;

} // namespace

AudioDevice& AudioDevice::Instance() {
    static AudioDevice device;
    return device;
}

AudioDevice::AudioDevice() : _device(alcOpenDevice(nullptr)) {
    // Every sound is recorded at this rate, so mixing at it loses nothing and spares resampling. The limiter would
    // cost more than the mixing, for sounds that are never loud enough together to clip. No sound goes through an
    // effect, and each voice the context makes ahead (it makes some hundreds) would keep room for the sends to one.
    // The game sounds a few clips at a time, all of them mono: a library that sizes its voices by the sources asked
    // for makes that few.
    const ALCint attributes[]{ALC_FREQUENCY,
                              soundRate,
                              ALC_OUTPUT_LIMITER_SOFT,
                              ALC_FALSE,
                              ALC_MAX_AUXILIARY_SENDS,
                              0,
                              ALC_MONO_SOURCES,
                              monoSources,
                              ALC_STEREO_SOURCES,
                              stereoSources,
                              0};
    if (_device)
        _context = alcCreateContext(_device, attributes);
    if (_context)
        alcMakeContextCurrent(_context);
    else // It may be opened ahead on another thread; the log is the main thread's.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { Log::Info("No sound card: playing in silence"); });
    if (_context && alcIsExtensionPresent(_device, "ALC_SOFT_pause_device")) {
        _pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(_device, "alcDevicePauseSOFT"));
        _resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(_device, "alcDeviceResumeSOFT"));
        if (!_pause || !_resume)
            _pause = nullptr;
        else
            _pause(_device);
    }
}

void AudioDevice::Hold() {
    if (++_held == 1 && _pause)
        _resume(_device);
}

void AudioDevice::Release() {
    if (_held > 0 && --_held == 0 && _pause)
        _pause(_device);
}

AudioDevice::~AudioDevice() {
    if (_context) {
        for (const AudioClip& clip : std::as_const(_clips))
            if (clip.buffer)
                alDeleteBuffers(1, &clip.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device)
        alcCloseDevice(_device);
}

AudioClip AudioDevice::Clip(const QString& name) {
    if (!_clips.contains(name))
        _clips.insert(name, Decode(name));
    return _clips[name];
}

AudioClip AudioDevice::Decode(const QString& name) const {
    SoundFile sound(name);
    if (!sound.IsOpen())
        return {};
    AudioClip clip{.seconds = sound.Seconds()};
    if (!IsOpen())
        return clip;
    if (clip.seconds > streamAbove) {
        clip.streamed = true;
        return clip;
    }
    std::vector<short> samples(static_cast<std::size_t>(sound.Frames() * sound.Channels()));
    sound.Read(samples.data(), sound.Frames());
    alGenBuffers(1, &clip.buffer);
    alBufferData(clip.buffer, sound.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), sound.Rate());
    return clip;
}
