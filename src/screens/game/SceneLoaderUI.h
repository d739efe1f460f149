#pragma once

#include "foundation/scenes/SceneLoader.h"

/// The scene loader as buttons use it.
class SceneLoaderUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void LoadScene(int index) const { SceneLoader::Instance()->LoadScene(index); }
    /// Both wait for the loader's own delay.
    Q_INVOKABLE void LoadSceneAfterSec(int sceneIndex) const { SceneLoader::Instance()->LoadSceneAfterSec(sceneIndex); }
    Q_INVOKABLE void LoadSceneAfterOneSec(int sceneIndex) const { LoadSceneAfterSec(sceneIndex); }
    Q_INVOKABLE void QuitGame() const { SceneLoader::Instance()->QuitGame(); }
    /// Shows an ad on the way, if one is due.
    Q_INVOKABLE void RestartGame() const;
    /// Asks first.
    Q_INVOKABLE void RestartGameOffline();
};
