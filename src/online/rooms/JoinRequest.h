#pragma once

#include "foundation/Constant.h"
#include "foundation/match/PlayerData.h"
#include "online/MultiplayerStatus.h"

namespace Networking {

/// A request to join, with the stake and the equipped items filled in.
inline RoomSettings JoinRequest(JoinAction action, int maxPlayers, EPlayerColor color, EGameName gameName,
                                const QString& roomName = {}) {
    const bool isPrivate = action == JoinAction::CreatePrivate || action == JoinAction::JoinPrivate;
    const InventoryID items = EquippedIds::Current();
    // In a private adventure the character is chosen in the lobby.
    const bool choosesLater = isPrivate && gameName == EGameName::SnakeAdventure;
    return {.joinAction = action,
            .maxPlayers = maxPlayers,
            .roomName = roomName,
            .color = color,
            .coins = isPrivate ? Constant::PrivateBetAmount : MultiplayerStatus::BetAmount,
            .equippedPawn = choosesLater ? QString() : items.pawnId,
            .equippedCharacter = items.pawnId,
            .equippedDice = items.diceId,
            .equippedFrame = items.frameId,
            .gameName = gameName};
}

} // namespace Networking
