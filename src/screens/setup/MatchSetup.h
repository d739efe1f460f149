#pragma once

#include "foundation/panels/TweenPanelAnimator.h"
#include "screens/menu/ModeButtonsManager.h"

/// What the classic window's two offline set-up screens share: opening, the pawn count, starting and closing.
class MatchSetup : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each screen has its own kind")
    Q_PROPERTY(TweenPanelAnimator* panel MEMBER _panel)
    Q_PROPERTY(int noOfPawns READ NoOfPawns NOTIFY changed)
    Q_PROPERTY(bool isLudo READ IsLudo NOTIFY changed)
public:
    Q_INVOKABLE void OnSelectPawn(int count);
    /// Back to the main menu.
    Q_INVOKABLE void HandlePanelClose();

signals:
    void changed();
    void opened();

protected:
    /// Runs `Execute` whenever that button of the classic window is pressed.
    void OpenOn(void (ModeButtonsManager::*pressed)());
    virtual void Execute() = 0;
    /// Takes the place of the menu's buttons, and offers a saved game if there is one.
    void ShowPanel();
    static void LoadScene();

private:
    int NoOfPawns() const;
    bool IsLudo() const;

    QPointer<TweenPanelAnimator> _panel;
};
