#pragma once

#include "dice/choosers/ludo/FuzzyDiceManipulator.h"
#include "dice/choosers/snakes/NewDiceManipulation.h"
#include "engine/scene/SceneComponent.h"

class APlayer;

/// The open game scene as the choosers see it when `player` is about to roll. Valid within the frame.
BoardState ReadBoardState(APlayer& player);

/// Connects a chooser to the match. A game scene holds the kind that fits its game.
class DiceChooser : public SceneComponent {
    Q_OBJECT
public:
    virtual int GetDice(APlayer& player) = 0;
};

class LudoDiceChooser : public DiceChooser {
    Q_OBJECT
    QML_ELEMENT
public:
    int GetDice(APlayer& player) override { return _manipulator.GetDice(ReadBoardState(player)); }

protected:
    void OnStart() override;

private:
    DiceManupulator::FuzzyDiceManipulator _manipulator;
};

class SnakesDiceChooser : public DiceChooser {
    Q_OBJECT
    QML_ELEMENT
public:
    int GetDice(APlayer& player) override;

private:
    NewDiceManipulation _manipulator;
};
