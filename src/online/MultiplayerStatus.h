#pragma once

#include "online/protocol/RoomRecords.h"
#include "online/protocol/ServerRecords.h"

#include <QObject>

namespace Networking {

/// The state of online play that the screens, the socket client and the turn code share. It is never reset as a whole.
class MultiplayerStatus : public QObject {
    Q_OBJECT
public:
    static MultiplayerStatus* Events();

    static inline QString PlayerID;
    /// The own place and colour in the room.
    static inline int PlayerIndex = 0;
    static inline EPlayerColor PlayerColor = EPlayerColor::Red;

    /// The name of the last room; it is kept when the room is cleared.
    static inline QString CurrentRoomName;
    static inline int CurrentRoomPlayerCount = 0;
    static inline int TotalPlayers = 0;
    static inline int MaxPlayerAllowed = 0;
    /// The last request to join.
    static inline std::optional<Networking::RoomSettings> RoomSettings;
    /// A private game's start has been asked for and has not come yet.
    static inline bool RequestGameStart = false;

    static inline int BetAmount = 100;
    static inline QList<int> betArray{100, 1000, 5000, 10000};

    /// The server's action counter, which every report carries.
    static inline int ActionIndex = 0;
    static inline bool RerollActive = false;
    static inline bool diceDataSendPending = false;

    static std::shared_ptr<RoomInfo> CurrentRoomInfo() { return _currentRoomInfo; }
    /// Clearing a room also runs the local steps of leaving it.
    static void SetCurrentRoomInfo(std::shared_ptr<RoomInfo> room);

    /// The server has the player in a room.
    static bool IsInRoom() { return _isInRoom; }
    static void SetIsInRoom(bool inRoom);

    /// Absent until the server has sent them.
    static const std::optional<Networking::ServerConstant>& ServerConstant() { return _serverConstant; }
    static void SetServerConstant(const Networking::ServerConstant& constants);
    /// They belong to one connection: the server sends them again after each connect.
    static void ForgetServerConstant() { _serverConstant.reset(); }

    /// The local seat is played automatically while the player is away.
    static bool IsAutoMoveEnabled() { return _isAutoMoveEnabled; }
    static void SetIsAutoMoveEnabled(bool enabled);

    /// What one match switched on stays in it: the undo switch, a dice report waiting to go, the away mode.
    static void ResetMatchFlags();

signals:
    /// Only in a game scene.
    void OnInsideRoom(bool inRoom);
    void OnServerConstantUpdated(const Networking::ServerConstant& constants);
    void OnAutoMoveEnabled(bool enabled);

private:
    friend class SocketHandler;

    static inline std::shared_ptr<RoomInfo> _currentRoomInfo;
    static inline std::optional<Networking::ServerConstant> _serverConstant;
    static inline bool _isInRoom = false;
    static inline bool _isAutoMoveEnabled = false;
};

} // namespace Networking

using Networking::MultiplayerStatus;
