#include "services/pictures/AvatarHolder.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace KelvoPlugins::Avatar {
namespace {

constexpr int avatarCount = 12;

std::vector<AvatarData> ListAvatars() {
    std::vector<AvatarData> avatars;
    for (int number = 0; number < avatarCount; ++number) {
        const QString name = QString("avatar-%1").arg(number);
        avatars.push_back({name, Sprite("qrc:/assets/art/avatars/" + name + ".svg")});
    }
    return avatars;
}

} // namespace

const std::vector<AvatarData>& AvatarHolder::GetAllAvatarData() {
    static const std::vector<AvatarData> avatars = ListAvatars();
    return avatars;
}

Sprite AvatarHolder::GetAvatarSpriteFromName(const QString& avatarName) {
    const auto avatar = std::ranges::find(GetAllAvatarData(), avatarName, &AvatarData::avatarName);
    return avatar == GetAllAvatarData().end() ? Sprite() : avatar->avatarSprite;
}

Sprite AvatarHolder::GetAvatarSpriteFromIndex(int index) {
    if (index >= 0 && index < avatarCount)
        return GetAllAvatarData()[index].avatarSprite;
    Log::Info("Could not find sprite at provided index");
    return {};
}

} // namespace KelvoPlugins::Avatar
