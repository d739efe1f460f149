#pragma once

#include "engine/core/Callback.h"
#include "services/pictures/Sprite.h"

#include <optional>

/// The component that knows the people in the online room.
class IRoomProfiles {
public:
    virtual ~IRoomProfiles() = default;

    /// Always answers; with nothing for a player who cannot be found.
    virtual void GetProfileNameForId(const QString& id, Callback<std::optional<QString>> onAnswer) = 0;
    virtual void GetProfileSpriteForId(const QString& id, Callback<Sprite> onSpriteReady) = 0;
};
