#pragma once

/// A pawn's component that gives it the look of its seat.
class IVisualLoader {
public:
    virtual ~IVisualLoader() = default;

    virtual void LoadVisuals() = 0;
};
