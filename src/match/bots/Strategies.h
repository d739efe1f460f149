#pragma once

#include "match/bots/PawnChoice.h"

// How the computer plays. Each gives a place in `choice.movable`, which must not be empty.

/// Capture, finish, enter, climb; else a pawn that lands out of reach, by lot.
int ChooseSnakesPawn(const PawnChoice& choice);

/// Capture, enter, finish, land safely, take a shortcut, run from a chaser; else the first pawn.
int ChooseLudoPawn(const PawnChoice& choice);
