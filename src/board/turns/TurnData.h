#pragma once

#include "engine/core/Log.h"

#include <QList>

/// The running turn. The turn handler owns the match's one record; everybody else reads it and writes their part.
class TurnData {
public:
    int Dice() const { return _dice; }
    void SetDice(int value) {
        if (!dices.isEmpty() && !dices.contains(value))
            Log::Info("bad dice");
        _dice = value;
    }

    QList<int> reRollDice; ///< Online: the server's values for paid re-rolls, used from the front.
    int index = 0;         ///< The seat whose turn it is.
    int nextIndex = 0;
    float maxTime = 0; ///< Online: the length of the turn, in seconds.
    float time = 0;    ///< Online: what is left of it.
    QList<int> dices;  ///< The values that the turn allows; empty allows any.

private:
    int _dice = 0;
};
