#pragma once

/// A seat's component that tells how far its pawns have come.
class IProgressCalculator {
public:
    virtual ~IProgressCalculator() = default;

    /// In percent. A pawn at home counts 0, unlike in `APlayer::GetCurrentProgress`.
    virtual float GetCurrentProgress() = 0;
};
