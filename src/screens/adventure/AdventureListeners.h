#pragma once

#include "foundation/panels/TweenPanelAnimator.h"
#include "screens/adventure/CharacterPickers.h"
#include "screens/menu/ModeButtonsManager.h"

class UIManager;

/// Opens one panel of the adventure window when its button is pressed, and goes back to the window from it.
class AdventureListener : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each panel has its own kind")
    Q_PROPERTY(TweenPanelAnimator* panel MEMBER _panel)
    /// The panel's picker, if it has one: it marks the saved character when the panel opens.
    Q_PROPERTY(ACharacterPicker* characterSelection MEMBER _characterSelection)
public:
    Q_INVOKABLE void HandlePanelClose();

signals:
    /// The match configuration has been preset for this way to play.
    void opened();

protected:
    enum class Saves { Offered, None };
    using Button = void (ModeButtonsManager::*)();
    using Preset = void (UIManager::*)();

    AdventureListener(Button button, Preset preset, Saves saves) : _button(button), _preset(preset), _saves(saves) {}

    void OnStart() override;

private:
    void Execute();

    const Button _button;
    const Preset _preset;
    const Saves _saves;
    QPointer<TweenPanelAnimator> _panel;
    QPointer<ACharacterPicker> _characterSelection;
};

class ListenerAdventureComputer : public AdventureListener {
    Q_OBJECT
    QML_ELEMENT
public:
    ListenerAdventureComputer();
};

class ListenerAdventureLocal : public AdventureListener {
    Q_OBJECT
    QML_ELEMENT
public:
    ListenerAdventureLocal();
};

class ListenerAdventureOnline : public AdventureListener {
    Q_OBJECT
    QML_ELEMENT
public:
    ListenerAdventureOnline();
};

class ListenerAdventurePrivate : public AdventureListener {
    Q_OBJECT
    QML_ELEMENT
public:
    ListenerAdventurePrivate();
};
