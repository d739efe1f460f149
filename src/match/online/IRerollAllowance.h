#pragma once

/// The component that sells rerolls. A scene without one never opens the reroll window.
class IRerollAllowance {
public:
    virtual ~IRerollAllowance() = default;

    virtual bool IsMaxReRollCountReached() const = 0;
};
