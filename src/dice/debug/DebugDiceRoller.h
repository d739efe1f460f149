#pragma once

#include "engine/scene/SceneComponent.h"

/// Lets a developer dictate the value of an offline roll.
class DebugDiceRoller : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool developer READ IsDeveloper CONSTANT)
    Q_PROPERTY(bool available READ IsAvailable CONSTANT)
public:
    static bool IsDeveloper();
    static bool IsAvailable();

    /// Rolls for the current seat as if its die had been tapped. 100 sends the chosen pawn to the finish.
    Q_INVOKABLE void Debug_RollDice(int dice);
    Q_INVOKABLE void HideHighlight();
};
