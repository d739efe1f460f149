#pragma once

/// Lets new match configurations learn which die is equipped.
void WireDice();
