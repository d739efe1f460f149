/*
 * Plays each clip as a voice: one main voice, replaced by every Play, and one-shots kept beside
 * it. StartVoice builds a voice, tunes it and resumes it. From then on the real-time clock
 * measures what it has left, so a voice without an OpenAL source still runs its course. A sounding
 * voice holds the device, while timers refill a streamed clip and let go of the device at the end.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioStream.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

/// One sounding clip. Whether it has ended is judged by the frame clock, not by the sound card.
class AudioSource::Voice {
public:
    // Time left is in real seconds at the starting pitch: a 3-second clip at pitch 2 has 1.5. A
    // loop has infinity, so it never ends by the clock.
    Voice(QObject* owner, const QString& name, AudioClip clip, bool loop, double volumeScale, double pitch)
        : _owner(owner), _volumeScale(volumeScale),
          _secondsLeft(loop ? std::numeric_limits<double>::infinity() : clip.seconds / pitch) {
        // The source stays 0 here, and the other methods test for that before they touch OpenAL.
        if (!clip.buffer && !clip.streamed)
            return;
        alGenSources(1, &_source);
        if (clip.streamed) {
            _stream = std::make_unique<AudioStream>(name, _source, loop);
            return;
        }
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(clip.buffer));
        alSourcei(_source, AL_LOOPING, loop);
    }

    // Order matters: the refill timer uses the stream, and the stream stops and empties the source
    // as it goes, so the source is deleted last.
    ~Voice() {
        LetGo();
        _refill.Cancel();
        _stream.reset();
        if (_source)
            alDeleteSources(1, &_source);
    }

    Q_DISABLE_COPY_MOVE(Voice)

    void Tune(double volume, double pitch) const {
        if (!_source)
            return;
        alSourcef(_source, AL_GAIN, static_cast<float>(volume * _volumeScale));
        alSourcef(_source, AL_PITCH, static_cast<float>(pitch));
    }

    // Does nothing for a voice that has ended either, since its start time stays set: UnPause
    // never replays a finished clip.
    void Resume() {
        if (_resumedAt)
            return;
        _resumedAt = Clock::RealTime();
        if (_source)
            alSourcePlay(_source);
        _held = true;
        AudioDevice::Instance().Hold();
        if (_stream)
            RefillLater();
        // The card may still be sounding the last samples when the clock says that the clip is over.
        if (std::isfinite(_secondsLeft))
            _end = Clock::After(_secondsLeft + mixerLag, {_owner, [this] { LetGo(); }}, TimeBase::Real);
    }

    void Pause() {
        if (!IsPlaying())
            return;
        // Clearing the start time marks the voice as paused. A 3-second clip paused after 1 second
        // keeps 2; a loop stays at infinity.
        _secondsLeft -= Clock::RealTime() - *std::exchange(_resumedAt, std::nullopt);
        if (_source)
            alSourcePause(_source);
        LetGo();
    }

    // A paused voice has no start time and so has not ended, which keeps PlayOneShot from
    // discarding it.
    bool HasEnded() const { return _resumedAt && Clock::RealTime() - *_resumedAt >= _secondsLeft; }
    bool IsPlaying() const { return _resumedAt && !HasEnded(); }

private:
    static constexpr double mixerLag = 0.1;

    void RefillLater() {
        _refill = Clock::After(AudioStream::refillSeconds, {_owner, [this] {
                                   _stream->Refill();
                                   RefillLater();
                               }},
                               TimeBase::Real);
    }

    // The end timer, Pause and the destructor may all come here; the flag lets only the first one
    // through, so each Hold gets one Release.
    void LetGo() {
        if (!std::exchange(_held, false))
            return;
        _end.Cancel();
        _refill.Cancel();
        AudioDevice::Instance().Release();
    }

    QObject* _owner;
    ALuint _source = 0;
    bool _held = false;
    TimerHandle _end;
    std::unique_ptr<AudioStream> _stream; ///< Only for a clip that is streamed.
    TimerHandle _refill;
    double _volumeScale;
    // As of the last resume; it is not counted down while the voice runs.
    double _secondsLeft;
    std::optional<double> _resumedAt;
};

AudioSource::AudioSource(QObject* parent) : SceneComponent(parent) {}

AudioSource::~AudioSource() = default;

template <class Action>
void AudioSource::ForEachVoice(Action action) const {
    if (_main)
        action(*_main);
    for (const auto& voice : _oneShots)
        action(*voice);
}

void AudioSource::SetVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    ForEachVoice([this](const Voice& voice) { voice.Tune(_volume, _pitch); });
}

void AudioSource::SetPitch(double pitch) {
    _pitch = std::clamp(pitch, 0.1, 4.0);
    ForEachVoice([this](const Voice& voice) { voice.Tune(_volume, _pitch); });
}

void AudioSource::Play() {
    // The new voice starts before the assignment destroys the earlier one. With an empty clip name
    // the result is null, so the earlier voice just stops.
    _main = StartVoice(_clip, _loop, 1);
}

void AudioSource::PlayOneShot(const QString& clip, double volumeScale) {
    std::erase_if(_oneShots, [](const auto& voice) { return voice->HasEnded(); });
    if (auto voice = StartVoice(clip, false, volumeScale))
        _oneShots.push_back(std::move(voice));
}

void AudioSource::Stop() {
    _main.reset();
    _oneShots.clear();
}

void AudioSource::Pause() {
    ForEachVoice([](Voice& voice) { voice.Pause(); });
}

void AudioSource::UnPause() {
    ForEachVoice([](Voice& voice) { voice.Resume(); });
}

bool AudioSource::IsPlaying() const {
    bool playing = false;
    ForEachVoice([&](const Voice& voice) { playing |= voice.IsPlaying(); });
    return playing;
}

std::unique_ptr<AudioSource::Voice> AudioSource::StartVoice(const QString& clip, bool loop, double volumeScale) {
    if (clip.isEmpty())
        return nullptr;
    auto voice = std::make_unique<Voice>(this, clip, AudioDevice::Instance().Clip(clip), loop, volumeScale, _pitch);
    // Tuned before it starts, so that the first samples already have the right gain and pitch.
    voice->Tune(_volume, _pitch);
    voice->Resume();
    emit clipStarted(clip);
    return voice;
}
