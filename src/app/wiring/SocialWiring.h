#pragma once

/// Lets friends see whether the player is in the menu or in a match.
void WireSocial();
