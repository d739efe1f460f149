#pragma once

#include "services/records/ImageDto.h"

namespace CustomPackages::SocketConnections::Models {

/// The short form of an inventory item.
struct Se_Inventory {
    int id = 0;
    QString title;
    QString identifier;
    int is_currency = 0;
    JSON_RECORD(id, title, identifier, is_currency)
};

struct Se_Reward {
    int amount = 0;
    Se_Inventory inventory_item;
    JSON_RECORD(amount, inventory_item)
};

/// Pushed by the presence server when the player has earned an achievement.
struct SE_AchievementClaimedDto {
    QString title;
    QString identifier;
    int active = 0;
    KelvoPlugins::Models::ImageDto image;
    std::vector<Se_Reward> rewards;
    JSON_RECORD(title, identifier, active, image, rewards)
};

} // namespace CustomPackages::SocketConnections::Models
