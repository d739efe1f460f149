#pragma once

#include <QString>

/// The names that a seat carries until its player gives it one, in the language in use when it is seated.
class SeatNames {
public:
    /// "Player 3", counted from 1.
    static QString Player(int number);
    /// "Computer 2", counted from 1.
    static QString Computer(int number);
    /// A player who joins a match under way.
    static QString Player();
    /// Any computer seat in a match.
    static QString Computer();
    /// A computer seat of an adventure.
    static QString Bot();
};
