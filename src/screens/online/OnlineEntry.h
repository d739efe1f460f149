#pragma once

#include "foundation/panels/TweenPanelAnimator.h"
#include "screens/menu/ModeButtonsManager.h"

/// Opens a screen that needs the network. Without one it keeps trying for ten seconds.
class OnlineEntry : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each screen has its own kind")
    Q_PROPERTY(TweenPanelAnimator* panel MEMBER _panel)
    /// While set, the menu dims its buttons and shows a spinner.
    Q_PROPERTY(bool trying MEMBER _isTrying NOTIFY tryingChanged)
public:
    void Execute();
    void CancelReopenRoutine();
    /// Back to the main menu.
    Q_INVOKABLE void HandlePanelClose();

signals:
    void tryingChanged();

protected:
    /// That button of the classic window opens the screen; any other way to play ends a wait for the network.
    void OpenOn(void (ModeButtonsManager::*pressed)());
    virtual void Prepare() = 0;

private:
    Routine WaitForNetwork();
    void SetTrying(bool trying);

    QPointer<TweenPanelAnimator> _panel;
    RoutineHandle _loadingRoutine;
    bool _isTrying = false;
};

/// The way into public matchmaking.
class OnlineSelectionManager : public OnlineEntry {
    Q_OBJECT
    QML_ELEMENT
    /// The chosen player count, from 0 for two players.
    Q_PROPERTY(int currentBtnIndex MEMBER _currentBtnIndex NOTIFY changed)
    Q_PROPERTY(bool isLudo READ IsLudo NOTIFY changed)
public:
    Q_INVOKABLE void SetBtnIndex(int index);
    // These only shape the local record; an online match takes its seats from the room.
    Q_INVOKABLE static void OnPressed2P() { Preset({"Bot1"}); }
    Q_INVOKABLE static void OnPressed3P() { Preset({"Bot1", "Bot2"}); }
    Q_INVOKABLE static void OnPressed4P() { Preset({{}, {}, {}}); }
    static void OnSelectPawn(int count);
    /// The start that matchmaking replaced: it stores the record and loads nothing.
    void OnPressedPlayComp();

signals:
    void changed();

protected:
    void OnStart() override;
    void Prepare() override;

private:
    /// One name for each computer seat; an empty one keeps the name that the seat has.
    static void Preset(const QStringList& opponents);
    static bool IsLudo();

    int _currentBtnIndex = 0;
};

/// The way into the private rooms.
class PrivateSelectionManager : public OnlineEntry {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnStart() override { OpenOn(&ModeButtonsManager::friendsPressed); }
    void Prepare() override;
};
