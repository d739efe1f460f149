/*
 * Decides whether the music runs, and decides again after each scene load and settings change. The
 * first player to start becomes the shared instance; a later one removes itself before it connects
 * to anything.
 */
#include "foundation/sound/MusicPlayer.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/settings/GameSettingManager.h"

void MusicPlayer::OnStart() {
    if (_instance) {
        Destroy(this);
        return;
    }
    _instance = this;
    connect(SceneManager::Events(), &SceneManager::sceneLoaded, this, &MusicPlayer::CheckIfCanPlayMusic);
    if (auto* settings = GameSettingManager::Instance())
        connect(settings, &GameSettingManager::settingDataChanged, this, &MusicPlayer::CheckIfCanPlayMusic);
    _audioSource = GetComponent<AudioSource>(Item());
    if (_audioSource)
        _audioSource->SetLoop(true);
    CheckIfCanPlayMusic();
}

void MusicPlayer::CheckIfCanPlayMusic() {
    if (GameSettingManager::SettingData().MusicEnabled && !musicNotPlaySceneIndex.contains(SceneManager::ActiveIndex()))
        ResumeMusic();
    else
        PauseMusic();
}

void MusicPlayer::PauseMusic() {
    if (_audioSource)
        _audioSource->Pause();
}

void MusicPlayer::ResumeMusic() {
    if (!_audioSource)
        return;
    // Unpausing comes first so that paused music goes on from its position; Play is only for a
    // source that is still silent afterwards.
    _audioSource->UnPause();
    if (!_audioSource->IsPlaying())
        _audioSource->Play();
}
