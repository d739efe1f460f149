#pragma once

#include "foundation/objects/SingletonBehaviour.h"

/// Changes scenes, one request at a time and a second after it is made, so that the overlay can cover the change.
class SceneLoader : public SingletonBehaviour<SceneLoader> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double sceneLoadTime MEMBER sceneLoadTime)
public:
    /// Ignored while another load is under way.
    Q_INVOKABLE void LoadScene(int index);
    /// Asks after `sceneLoadTime`.
    Q_INVOKABLE void LoadSceneAfterSec(int index);
    /// Leaves the match for the main menu.
    void QuitGame();
    void RestartGame();

    static bool IsLoading() { return _isLoading; }

    static inline bool quitting = false;
    static inline int currentSceneIndex = 0;
    double sceneLoadTime = 0;

signals:
    void onSceneLoadRequested(int index);
    void onGameQuitRequested();
    /// Offline only.
    void onGameRestarted();

    /// The player quits an online match.
    void leaveRoomRequested();
    /// The main menu has loaded after a game scene.
    void returnedToMainMenu();
    /// The main menu (false) or a game scene (true) has loaded: what the player's friends should see.
    void presenceChanged(bool playing);

protected:
    void OnCreate() override;

private:
    void HandleSceneLoaded(int index);

    static inline bool _isLoading = false;
    int requestedSceneLoad = 0;
    int previousScene = 0;
};
