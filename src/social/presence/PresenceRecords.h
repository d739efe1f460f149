/*
 * Plain records that travel as JSON under their members' names, so renaming a member changes the
 * protocol. The defaults are what a record holds before it is filled.
 */
#pragma once

// The messages of the presence socket: SE_ from the server, CE_ from the client.

#include "foundation/match/MatchEnums.h"
#include "services/records/FriendRecords.h"

namespace KelvoPlugins {

struct SE_ProfileDto {
    /// Negative when the message names nobody.
    int id = -1;
    QString name;
    QString avatar;
    AvatarUrls avatar_urls;
    JSON_RECORD(id, name, avatar, avatar_urls)
};

// Names the player by id alone, where SE_PresenceUpdatedDto carries a profile.
struct SE_PresenceListDto {
    int user_id = 0;
    std::vector<int> status;
    JSON_RECORD(user_id, status)
};

struct SE_PresenceUpdatedDto {
    SE_ProfileDto profile;
    EPresenceStatus presence = EPresenceStatus::offline;
    JSON_RECORD(profile, presence)
};

struct UserIds {
    std::vector<int> user_ids;
    JSON_RECORD(user_ids)
};

// `notify_ids` are the friends to be told, not the player whose status it is.
struct CE_PresenceUpdate {
    EPresenceStatus presence = EPresenceStatus::offline;
    std::vector<int> notify_ids;
    JSON_RECORD(presence, notify_ids)
};

struct SE_InviteRequestDto {
    SE_ProfileDto profile;
    QString room_name;
    EGameName gameName = EGameName::SnakeClassic;
    JSON_RECORD(profile, room_name, gameName)
};

// The client's counterpart of SE_InviteRequestDto, with a bare id in place of the profile.
struct InviteData {
    int user_id = 0;
    QString room_name;
    EGameName gameName = EGameName::SnakeClassic;
    JSON_RECORD(user_id, room_name, gameName)
};

} // namespace KelvoPlugins
