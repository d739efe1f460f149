#pragma once

#include "engine/audio/AudioSource.h"

/// Plays sound effects, on the caller's source or on the shared one beside it. Silent while sound is off.
class SoundManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static SoundManager* Instance() { return _instance; }

    /// A random pitch stays on the shared source for later sounds.
    static void PlaySoundCLip(const QString& clip, bool randomizePitch = false, AudioSource* source = nullptr);
    static void PlaySoundWithVolume(const QString& clip, double volume, AudioSource* source = nullptr);
    /// Plays a clip that grows quieter once `fadeStartPercentage` (0 to 1) of it is over. One fade runs at a time.
    static void PlayFadeSound(AudioSource* source, const QString& clip, double fadeStartPercentage);
    static void ToggleSound();

protected:
    void OnCreate() override;
    void OnDestroy() override { EndFade(); }

private:
    Routine FadeSound(double clipLength, double fadeStartPercentage);
    void EndFade();

    static inline QPointer<SoundManager> _instance;
    static inline QPointer<AudioSource> _audiosource;

    RoutineHandle FadeSoundRoutine;
    QPointer<AudioSource> _fadingSource;
    double _volumeBeforeFade = 1;
};
