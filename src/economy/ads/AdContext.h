#pragma once

#include <functional>
#include <optional>

namespace Ads {

/// What the ads need to know about first-run state and online rooms. The app supplies the answers.
struct AdContext {
    static AdContext& Current() {
        static AdContext context;
        return context;
    }

    std::function<bool()> isWelcomeRewardPending = [] { return false; };
    std::function<bool()> isFirstGamePending = [] { return false; };
    /// Nothing while no room is held.
    std::function<std::optional<bool>()> isRoomPrivate = [] { return std::nullopt; };
};

} // namespace Ads
