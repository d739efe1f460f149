/*
 * Plain records that mirror the nesting of the configuration document, with AllJsonDto at the
 * root. Each struct passes its members to JSON_RECORD, so a new field has to be added in both
 * places. AllJsonController reads the whole tree once and shares it as const, and Links copies a
 * selection of the addresses into flat fields.
 */
#pragma once

#include "platform/json/Json.h"

namespace KelvoPlugins::AllJson::Model {

// A fresh record holds zeros, empty strings and false, so a zero alone does not tell whether a
// value was ever set.
struct GameConstantsInfo {
    int ad_reward_time = 0;
    int new_guest_user = 0;
    int fb_login_offer = 0;
    int fb_link_offer = 0;
    int fb_login_prompt_interval = 0;
    int game_point_min = 0;
    QString app_share_message;
    QString app_share_link;
    QString ad_reward_item;
    int ad_reward_amount = 0;
    int free_coins = 0;
    QString rating_rule_from_server;
    bool FetchCurrencyOnly = false;
    JSON_RECORD(ad_reward_time, new_guest_user, fb_login_offer, fb_link_offer, fb_login_prompt_interval, game_point_min,
                app_share_message, app_share_link, ad_reward_item, ad_reward_amount, free_coins,
                rating_rule_from_server, FetchCurrencyOnly)
};

/// The newest version of the app, and the oldest that may still play.
struct VersionInfo {
    // With app version 40, a value of 42 here suggests an update, provided that hard_upgrade_at is
    // 40 or less.
    int current = 0;
    // The lowest version that may go on: 41 forces version 40 to update, while 40 does not, as the
    // comparison is strict.
    int hard_upgrade_at = 0;
    bool maintenance = false;
    JSON_RECORD(current, hard_upgrade_at, maintenance)
};

/// Base addresses. A suffix follows its prefix with no separator.
struct GameLinkPrefix {
    // One of the two halves must bring the slash: "x/" and "y" join to "x/y", but "x" and "y" to
    // "xy".
    QString api_server;
    QString image_server;
    QString socket_gameplay;
    QString socket_friends;
    JSON_RECORD(api_server, image_server, socket_gameplay, socket_friends)
};

// Links has no copy of apple_login or account_linked_list, so these two are read from the document
// itself.
struct LoginSuffix {
    QString guest_login;
    QString fb_login;
    QString google_login;
    QString refresh_token;
    QString apple_login;
    QString account_link;
    QString account_unlink;
    QString account_linked_list;
    QString account_sync;
    QString account_delete;
    JSON_RECORD(guest_login, fb_login, google_login, refresh_token, apple_login, account_link, account_unlink,
                account_linked_list, account_sync, account_delete)
};

// Links copies the four profile and search addresses; the photo and the three statistics addresses
// stay in the document.
struct PlayerInfoSuffix {
    QString profile;
    QString get_profile;
    QString profile_list;
    QString profile_search;
    QString profile_photo;
    QString get_profile_stats;
    QString post_profile_stats;
    QString set_old_profile_stats;
    JSON_RECORD(profile, get_profile, profile_list, profile_search, profile_photo, get_profile_stats,
                post_profile_stats, set_old_profile_stats)
};

struct FriendInfoSuffix {
    // Three names here are close to one another but stand for separate addresses, and as all are
    // strings, a mix-up would still compile.
    QString friends;
    QString friends_requests;
    QString friends_request;
    QString pending_friend_request;
    QString add_fav_friend;
    QString delete_friend;
    JSON_RECORD(friends, friends_requests, friends_request, pending_friend_request, add_fav_friend, delete_friend)
};

// The two offers addresses are not copied by Links, while the other five are.
struct RewardInfoSuffix {
    QString claim_daily;
    QString get_rewards;
    QString daily_rewards_list;
    QString claim_ad_rewards;
    QString offers;
    QString offers_claim;
    QString claim_free;
    JSON_RECORD(claim_daily, get_rewards, daily_rewards_list, claim_ad_rewards, offers, offers_claim, claim_free)
};

struct SocketSuffix {
    QString gameplay;
    QString gameplay_constants;
    // The only socket suffix that Links takes over, to go with the socket_friends prefix.
    QString friends_server;
    JSON_RECORD(gameplay, gameplay_constants, friends_server)
};

struct GameInventorySuffix {
    // Reaches Links under another name, suffix_inventory_items.
    QString user;
    QString all;
    QString unlockable_list;
    QString unlock;
    QString equip;
    // The capital L is part of the name and must be kept the same in JSON_RECORD.
    QString equip_List;
    JSON_RECORD(user, all, unlockable_list, unlock, equip, equip_List)
};

struct AdsSuffix {
    QString ironsource_verification;
    JSON_RECORD(ironsource_verification)
};

struct BackOfficeSuffix {
    QString coin_update_backoffice;
    JSON_RECORD(coin_update_backoffice)
};

struct IAPSuffix {
    // Held by Links as suffix_listIAPItems.
    QString iap_items;
    JSON_RECORD(iap_items)
};

struct GameLinkSuffix {
    LoginSuffix login;
    PlayerInfoSuffix player;
    FriendInfoSuffix friends;
    RewardInfoSuffix rewards;
    SocketSuffix socket;
    GameInventorySuffix inventory;
    AdsSuffix ads;
    BackOfficeSuffix back_office;
    IAPSuffix iap;
    // A bare string beside the groups, so it is reached without a further level.
    QString leaderboard;
    JSON_RECORD(login, player, friends, rewards, socket, inventory, ads, back_office, iap, leaderboard)
};

struct CompanyLinks {
    QString privacy_policy;
    QString company_website_link;
    QString feedback;
    QString kelvo_team;
    JSON_RECORD(privacy_policy, company_website_link, feedback, kelvo_team)
};

// The prefix and suffix pairs have to be joined, whereas the remaining strings stand outside that
// scheme. Of those, Links copies request_country_name and unix_time.
struct GameLinks {
    GameLinkPrefix prefix;
    GameLinkSuffix suffix;
    QString request_country_name;
    QString ads_type_from_server_url;
    QString point_value_rule_server_url;
    CompanyLinks company;
    QString unix_time;
    JSON_RECORD(prefix, suffix, request_country_name, ads_type_from_server_url, point_value_rule_server_url, company,
                unix_time)
};

/// The configuration document: constants, version thresholds, addresses and the experience at which each level begins.
struct AllJsonDto {
    GameConstantsInfo constants;
    VersionInfo version;
    GameLinks links;
    // Empty until filled, so check the size before taking a level's entry.
    std::vector<int> xp_for_level;
    JSON_RECORD(constants, version, links, xp_for_level)
};

} // namespace KelvoPlugins::AllJson::Model

namespace KelvoPlugins {
using AllJson::Model::AllJsonDto;
} // namespace KelvoPlugins
