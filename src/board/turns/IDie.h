#pragma once

class QQuickItem;

/// What seats and saved games need of a die.
class IDie {
public:
    /// The hit layer of every die's scene object.
    static constexpr auto hitLayer = "Dice";

    virtual ~IDie() = default;

    /// The world object that a tap must hit.
    virtual QQuickItem* DieObject() const = 0;
    virtual void EnableInteractHighLight() = 0;
    virtual void DisableInteractHighlight() = 0;
};

/// The component of a game scene that holds its dice.
class IDieProvider {
public:
    virtual ~IDieProvider() = default;

    /// The die of the current turn, if there is one.
    virtual IDie* CurrentDie() = 0;
};
