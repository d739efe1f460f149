#pragma once

/// Tells the boards which turn cycle and which rules an offline match is played by.
void WireMatch();
