#pragma once

/// A seat's component that tells the dice choosers how much to lean its way.
class IPlayerFavour {
public:
    virtual ~IPlayerFavour() = default;

    virtual float ProgressGapChange() const = 0;
    virtual float RankAmountChange() const = 0;
};
