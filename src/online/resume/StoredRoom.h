#pragma once

#include "foundation/Constant.h"
#include "online/protocol/RoomRecords.h"
#include "platform/storage/Preferences.h"

namespace Networking {

/// The two preferences that remember the running online game across restarts.
class StoredRoom {
public:
    /// Far longer than any room code. A longer name is some other text, which is not kept: the stored room is
    /// forgotten instead, since a room that cannot be named again cannot be resumed.
    static constexpr qsizetype longestName = 64;

    static QString Name() { return Preferences::GetString(Constant::PREVIOUS_ROOM_NO); }
    static void SaveName(const QString& name);

    static std::optional<ReconnectInfo> Record() {
        return Preferences::GetRecord<ReconnectInfo>(Constant::MULTIPLAYER_ROOM_INFO);
    }
    /// Stores the current room with the own place in it.
    static void SaveCurrentMultiplayerData();

    static void Clear() {
        Preferences::DeleteKey(Constant::PREVIOUS_ROOM_NO);
        Preferences::DeleteKey(Constant::MULTIPLAYER_ROOM_INFO);
    }
};

} // namespace Networking
