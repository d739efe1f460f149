#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneComponent.h"

/// Turns the four ways to play of one menu window into events for the set-up screens.
class ModeButtonsManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each window has its own kind")
public:
    Q_INVOKABLE virtual void InvokeLocal() { emit localPressed(); }
    Q_INVOKABLE void InvokeComputer() { emit computerPressed(); }
    Q_INVOKABLE void InvokeOnline() { emit onlinePressed(); }
    Q_INVOKABLE void InvokeFriends() { emit friendsPressed(); }

signals:
    void localPressed();
    void computerPressed();
    void onlinePressed();
    void friendsPressed();
};

/// The buttons of the classic window.
class MainGroupButtonsManager : public ModeButtonsManager {
    Q_OBJECT
    QML_ELEMENT
public:
    void InvokeLocal() override {
        Log::Info("local go brrrrr");
        ModeButtonsManager::InvokeLocal();
    }

    Q_INVOKABLE void SwitchToLudo() { emit ludoPressed(); }

signals:
    void ludoPressed();

protected:
    /// The space key makes Ludo the game to start while the window is shown.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKey(int key);
};

/// The buttons of the adventure window.
class AdventureGroupButtonsManager : public ModeButtonsManager {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void SwitchToClassic() { emit switchClassic(); }

signals:
    void switchClassic();
};
