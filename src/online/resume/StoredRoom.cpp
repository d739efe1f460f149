/*
 * Writes the two preferences from which a match is resumed: the room name alone, and a record of
 * the own place in that room.
 */
#include "online/resume/StoredRoom.h"

#include "foundation/match/PlayerDataHandler.h"
#include "online/MultiplayerStatus.h"

namespace Networking {

void StoredRoom::SaveName(const QString& name) {
    if (name.size() > longestName)
        Clear();
    else
        Preferences::SetString(Constant::PREVIOUS_ROOM_NO, name);
}

void StoredRoom::SaveCurrentMultiplayerData() {
    // Tested before anything is written: SaveName would clear both keys, but SetRecord would then
    // store the long name again inside the record.
    if (const auto room = MultiplayerStatus::CurrentRoomInfo(); room && room->roomName.size() > longestName) {
        Clear();
        return;
    }
    ReconnectInfo record = Record().value_or(ReconnectInfo());
    record.color = MultiplayerStatus::PlayerColor;
    record.index = MultiplayerStatus::PlayerIndex;
    record.maxPawns = PlayerDataHandler::GetPlayerData()->noOfPawns;
    record.room = MultiplayerStatus::CurrentRoomInfo();
    if (record.room) {
        record.maxplayers = static_cast<int>(record.room->players.size());
        record.previousUsedColors = record.room->color;
        SaveName(record.room->roomName);
    }
    Preferences::SetRecord(Constant::MULTIPLAYER_ROOM_INFO, record);
}

} // namespace Networking
