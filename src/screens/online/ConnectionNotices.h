#pragma once

#include "foundation/panels/TweenPanelAnimator.h"

/// In a game scene: covers the moment after a return from the background, until the gameplay server is connected.
class ConnectingPanelShower : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool connecting MEMBER _shown NOTIFY connectingChanged)
signals:
    void connectingChanged();

protected:
    void OnStart() override;

private:
    void HandlePause(bool paused);
    void CheckAfter(double seconds, bool forceClose);
    void DisableConnectingPanel(bool forceClose);
    void Show(bool shown);

    bool _shown = false;
};

/// Flashes a notice for two seconds when the connection is lost, and takes it back as soon as the connection is.
class ConnectionUIHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* panelAnimator MEMBER _panel)
public:
    Q_INVOKABLE void ShowPanel(bool connected);

private:
    Routine ShowDisconnectPanel();

    QPointer<TweenPanelAnimator> _panel;
};

/// The state of a button that sends a request: locked, with a spinner, until the answer comes.
class NetworkButton : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY changed)
public:
    /// False as a request starts, true when it ends. Offline the button unlocks itself after five seconds.
    Q_INVOKABLE void SetButtonState(bool state);

signals:
    void changed();

protected:
    void OnEnable() override { Show(true, false); }

private:
    void Show(bool interactable, bool loading);

    bool _interactable = true;
    bool _loading = false;
};
