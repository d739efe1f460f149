/*
 * Plays effects through static calls that check the sound setting and then pick the caller's
 * source or the shared one found by the first manager. A fade is the stateful part: it remembers
 * one source and its volume, and lowers the volume frame by frame in a routine. EndFade restores
 * that volume when the fade finishes, is replaced or loses its manager.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/settings/GameSettingManager.h"
#include "foundation/telemetry/TelemetryInit.h"

namespace {

constexpr double effectVolume = 0.2;

bool IsSoundOn() {
    return GameSettingManager::SettingData().SoundEnabled;
}

void PlayOnce(AudioSource* source, const QString& clip, double volume) {
    if (!source || clip.isEmpty())
        return;
    source->SetVolume(volume);
    source->PlayOneShot(clip);
}

} // namespace

void SoundManager::OnCreate() {
    if (_instance) {
        // The whole item goes, not just this component, so a duplicate's audio source goes with
        // it.
        Destroy(Item());
        return;
    }
    _instance = this;
    _audiosource = GetComponent<AudioSource>(Item());
}

void SoundManager::PlaySoundCLip(const QString& clip, bool randomizePitch, AudioSource* source) {
    if (!IsSoundOn())
        return;
    // The flag has no effect on a caller's own source, whose pitch is left alone.
    if (!source && randomizePitch && _audiosource)
        _audiosource->SetPitch(Random::Range(0.8f, 1.2f));
    PlayOnce(source ? source : _audiosource.data(), clip, effectVolume);
}

void SoundManager::PlaySoundWithVolume(const QString& clip, double volume, AudioSource* source) {
    if (!IsSoundOn() || clip.isEmpty())
        return;
    if (source) {
        PlayOnce(source, clip, volume);
    } else if (_audiosource) {
        // The shared source has its clip replaced and started here, whereas a caller's source gets
        // a one-shot.
        _audiosource->SetVolume(volume);
        _audiosource->SetClip(clip);
        _audiosource->Play();
    }
}

void SoundManager::PlayFadeSound(AudioSource* source, const QString& clip, double fadeStartPercentage) {
    if (!source || clip.isEmpty()) {
        TelemetryInit::CrashLog("Audio source or clip not found");
        return;
    }
    if (!IsSoundOn() || !_instance)
        return;
    SoundManager& self = *_instance;
    // This has to come before the volume is read. Otherwise a second roll during a fade would
    // record the half-faded volume as the one to restore, and each roll would start quieter.
    self.EndFade();
    self._fadingSource = source;
    self._volumeBeforeFade = source->Volume();
    self.FadeSoundRoutine = self.StartRoutine(self.FadeSound(AudioDevice::Instance().Clip(clip).seconds, fadeStartPercentage));
    source->PlayOneShot(clip);
}

Routine SoundManager::FadeSound(double clipLength, double fadeStartPercentage) {
    // With volume 0.5, a start at 0.3 and pitch 1 the rate is 0.15 per second. A clip of 2 seconds
    // then fades from 0.6 seconds on and is near 0.29 when it is stopped.
    const double rate = _volumeBeforeFade * fadeStartPercentage * _fadingSource->Pitch();
    // The source is checked again after each frame because it may be destroyed during the wait. A
    // length of zero skips the loop, and with it the division.
    for (double remaining = clipLength; remaining > 0 && _fadingSource; co_await NextFrame()) {
        remaining -= Clock::DeltaTime() * _fadingSource->Pitch();
        if ((clipLength - remaining) / clipLength >= fadeStartPercentage)
            _fadingSource->SetVolume(_fadingSource->Volume() - rate * Clock::DeltaTime());
    }
    if (_fadingSource)
        _fadingSource->Stop();
    EndFade();
}

void SoundManager::EndFade() {
    FadeSoundRoutine.Stop();
    if (_fadingSource)
        _fadingSource->SetVolume(_volumeBeforeFade);
    _fadingSource = nullptr;
}

void SoundManager::ToggleSound() {
    if (auto* settings = GameSettingManager::Instance())
        settings->ToggleSound();
}
