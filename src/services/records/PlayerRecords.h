#pragma once

#include "platform/json/Json.h"

#include <QStringList>

namespace KelvoPlugins::UserProfile::Models {

/// The paths of an uploaded picture in three sizes, relative to the image server.
struct AvatarUrls {
    QString sm;
    QString md;
    QString lg;
    JSON_RECORD(sm, md, lg)
};

/// The basic profile of a player.
struct PlayerData {
    /// Decimal digits.
    QString id;
    QString name;
    /// The name of a built-in avatar, or "url" for the uploaded picture.
    QString avatar;
    QString avatarFrame;
    QString country;
    QString language;
    QString timezone;
    AvatarUrls avatar_urls;
    bool adfree = false;
    bool pro = false;
    JSON_RECORD(id, name, avatar, avatarFrame, country, language, timezone, avatar_urls, adfree, pro)
};

/// A player's statistics in one game mode.
struct Career {
    int coins = 0;
    int gems = 0;
    int xp = 0;
    QString mode;
    int games_won = 0;
    int games_played = 0;
    int coins_won = 0;
    int coins_max_won = 0;
    int private_games_played = 0;
    int private_games_won = 0;
    JSON_RECORD(coins, gems, xp, mode, games_won, games_played, coins_won, coins_max_won, private_games_played,
                private_games_won)
};

struct AchievementItemDto {
    QString title;
    QString identifier;
    QString detail;
    int active = 0;
    JSON_RECORD(title, identifier, detail, active)
};

struct Achievement {
    QString item_id;
    AchievementItemDto item;
    JSON_RECORD(item_id, item)
};

struct ProfileWithStatsAchievement : PlayerData {
    std::vector<Career> stats;
    std::vector<Achievement> achievement;
    JSON_DERIVED_RECORD(PlayerData, stats, achievement)
};

/// Whether one login method is tied to the account.
struct LinkedAccount {
    /// The name of an account type, such as "fb" or "google".
    QString source;
    bool linked = false;
    JSON_RECORD(source, linked)
};

/// The reply to a link or a sync.
struct PlayerSynAccountData {
    QString id;
    QString name;
    QString email;
    QString avatar;
    AvatarUrls avatar_urls;
    JSON_RECORD(id, name, email, avatar, avatar_urls)
};

/// The reply to an unlink.
struct UnlinkData {
    QString message;
    QStringList errors;
    JSON_RECORD(message, errors)
};

} // namespace KelvoPlugins::UserProfile::Models

namespace KelvoPlugins {
using UserProfile::Models::AvatarUrls;
using UserProfile::Models::Career;
using UserProfile::Models::PlayerSynAccountData;
using UserProfile::Models::UnlinkData;
} // namespace KelvoPlugins
