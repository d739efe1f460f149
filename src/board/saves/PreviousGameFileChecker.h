#pragma once

#include "foundation/panels/TweenPanelAnimator.h"

/// Offers to resume or discard the saved game of the mode and game that are being set up.
class PreviousGameFileChecker : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* saveFilePanel MEMBER _saveFilePanel)
public:
    /// Opens the panel if there is such a game.
    Q_INVOKABLE void CheckSaveFile();
    Q_INVOKABLE void LoadSave();
    Q_INVOKABLE void ClearSave();

private:
    QPointer<TweenPanelAnimator> _saveFilePanel;
};
