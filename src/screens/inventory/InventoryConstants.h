#pragma once

#include <QString>

/// Names for what the player has equipped. They are left empty: the inventory keeps its own keys.
struct InventoryConstants {
    static inline QString CURRENT_USER_DICE;
    static inline QString CURRENT_USER_PAWN;
    static inline QString CURRENT_USER_EMOJI;
    static inline QString Current_USER_FRAMEDATA;
};
