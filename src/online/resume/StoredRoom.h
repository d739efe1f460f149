#pragma once

#include "foundation/Constant.h"
#include "online/protocol/RoomRecords.h"
#include "platform/storage/Preferences.h"

namespace Networking {

/// The two preferences that remember the running online game across restarts.
class StoredRoom {
public:
    static QString Name() { return Preferences::GetString(Constant::PREVIOUS_ROOM_NO); }
    static void SaveName(const QString& name) { Preferences::SetString(Constant::PREVIOUS_ROOM_NO, name); }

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
