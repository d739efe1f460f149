#pragma once

#include "engine/audio/AudioSource.h"

/// Loops the clip of the source beside it, except in the listed scenes and while music is off.
class MusicPlayer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> musicNotPlaySceneIndex MEMBER musicNotPlaySceneIndex)
public:
    static MusicPlayer* Instance() { return _instance; }

    void CheckIfCanPlayMusic();
    void PauseMusic();
    /// Goes on from where it was paused.
    void ResumeMusic();
    bool IsPlaying() const { return _audioSource && _audioSource->IsPlaying(); }

    QList<int> musicNotPlaySceneIndex{2, 3};

protected:
    void OnStart() override;

private:
    static inline QPointer<MusicPlayer> _instance;
    QPointer<AudioSource> _audioSource;
};
