#pragma once

namespace Networking {

/// The state of online play that the screens, the socket client and the turn code share.
class MultiplayerStatus {
public:
    /// The server has the player in a room.
    static bool IsInRoom() { return _isInRoom; }
    static void SetIsInRoom(bool inRoom) { _isInRoom = inRoom; }

    /// The local seat is played automatically while the player is away.
    static bool IsAutoMoveEnabled() { return _isAutoMoveEnabled; }
    static void SetIsAutoMoveEnabled(bool enabled) { _isAutoMoveEnabled = enabled; }

private:
    static inline bool _isInRoom = false;
    static inline bool _isAutoMoveEnabled = false;
};

} // namespace Networking

using Networking::MultiplayerStatus;
