#pragma once

#include "board/Pieces.h"
#include "foundation/match/MatchEnums.h"

#include <array>

/// The order of the colours around the Ludo board.
class LudoColorIndexHandler {
public:
    /// The cycle Red, Green, Yellow, Blue, beginning with the given colour.
    static std::array<EPlayerColor, seatCount> GetArrangedColor(EPlayerColor firstIndexPlayer) {
        std::array colors{EPlayerColor::Red, EPlayerColor::Green, EPlayerColor::Yellow, EPlayerColor::Blue};
        std::ranges::rotate(colors, std::ranges::find(colors, firstIndexPlayer));
        return colors;
    }
};
