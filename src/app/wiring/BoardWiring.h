#pragma once

/// Lets a new match configuration learn the equipped pawn and frame.
void WireBoard();
