#pragma once

#include "services/pictures/Sprite.h"

#include <vector>

namespace KelvoPlugins::Avatar {

/// A built-in avatar.
struct AvatarData {
    /// What a profile stores.
    QString avatarName;
    Sprite avatarSprite;
};

/// The catalogue of built-in avatars.
class AvatarHolder {
public:
    /// In display order; the first is the default.
    static const std::vector<AvatarData>& GetAllAvatarData();
    /// Empty when there is no such avatar.
    static Sprite GetAvatarSpriteFromName(const QString& avatarName);
    static Sprite GetAvatarSpriteFromIndex(int index);
};

} // namespace KelvoPlugins::Avatar
