#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/hubs/GameManager.h"
#include "online/MultiplayerStatus.h"
#include "online/protocol/ChatRecords.h"
#include "online/protocol/ResultRecords.h"
#include "online/socket/TurnEventQueue.h"
#include "platform/net/SocketIoClient.h"

namespace Networking {

/// The one connection to the gameplay server: requests go in, and what the server says comes out as signals.
/// It connects on every authentication and tries again every seven seconds. It lives for the whole run.
class SocketHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static SocketHandler* GetInstance();

    // The connection.
    void ConnectSocket();
    /// Closes an open connection and connects again with the current token.
    void LogOut();
    void RequestPingTime(const PingPong& ping);

    // Rooms.
    /// Does nothing when the balance is below the stake.
    void JoinPublicRoom(int maxPlayers, EGameName gameName);
    void JoinPrivateRoom(const QString& roomName, int maxPlayers, EGameName gameName);
    /// Two seats for the adventure, otherwise four.
    void CreatePrivateRoom(EGameName gameName);
    void LeaveRoom();
    void StartPrivateGame();
    void KickUserFromLobby(const QString& playerId);
    void SendRoomForValidation(const QString& roomName, EGameName gameName);
    void SendSelectedColor(const ColorData& color);
    void SendSelectedCharacter(const QString& characterName);
    void InviteUserToRoom(const RoomInviteData& invitation);
    void RejectInvite(const RoomInviteData& invitation);
    void SendEmojiData(const EmojiServerData& emoji);
    void SendChatMessage(const ChatData& chat, EEmitType audience);
    void CheckForOffer();

    // Turns. Whoever is handed a turn event calls `FinishRunningEvent` exactly once, also after a failure.
    void FinishRunningEvent() { _queue.Release(); }
    void WaitForCurrentActionToComplete() { _queue.Hold(); }
    void InitializeQueueEvents() { _queue.TryNext(); }
    /// The player's own reports carry the action counter of the turn in which they were made. They go out only in a
    /// room, and say whether they went.
    bool SendDiceRollData(const DiceRollData& roll);
    bool SendPawnMovedData(const PawnMovedData& move);
    void SendBotDiceRoll(DiceRollData roll);
    void SendBotPawnMove(PawnMovedData move, int distinctChoices);
    void DeductGem(int amount);
    void AddCoins(int amount);

    // Coming back.
    /// Whether the check could be sent, which takes the main menu and a connection.
    bool CheckForPreviousMultiplayerGame(const QString& roomName);
    void ReconnectToRoom(const QString& roomName);
    /// Rejoins the current room; without one the match is over.
    void JoinReconnectRoom(EGameName gameName);
    /// Asks for a snapshot.
    void RequestReconnection();
    void CheckForGameOver();

signals:
    void OnConnectedEvent();
    void OnLogInEvent(const Networking::LoginData& login);
    void OnLogoutEvent();
    void disconnectEvent();
    void onlineEvent();
    void onDuplicateLogin();
    void OnServerMaintenance(const MaintenanceDto& maintenance);
    void onServerResponseTimeReceived(const Networking::PingPong& pong);

    void OnRoomUpdateEvent(const Networking::RoomInfo& room);
    void roomLeftEvent(bool removedByServer);
    void gameStartEvent(const Networking::RoomInfo& room);
    void successRoomEvent(EGameName gameName, const QString& roomName);
    void roomNotFoundEvent(const QString& message, const QString& title, bool flag);
    void OnUserKickedEvent(const QString& message, const QString& title, bool flag);
    void OnInviteEvent(const Networking::RoomInviteData& invitation);
    void OnInviteRejected(const Networking::RoomInviteData& invitation);
    void emojiReceivedEvent(const Networking::EmojiServerData& emoji);
    void customMessageReceivedEvent(const Networking::CustomChatMessage& message);

    // Handed out by the queue.
    void TurnStartEvent(const Networking::TurnStartData& turn);
    void TurnFinishEvent(const Networking::TurnFinishData& turn);
    void diceRolledEvent(const Networking::DiceRollData& roll);
    void pawnMoveEvent(const Networking::PawnMovedData& move);
    void OnPositionSyncEvent(const Networking::GameData& positions);

    /// A roll or a move has arrived, before it is queued.
    void diceValueArrived(int dice);
    void onPawnMoveSendToServer(const Networking::PawnMovedData& move);
    /// The server asks this client to act for a computer seat. Raised only for the turn that the server is at.
    void botDiceRollRequested(const Networking::DiceRollData& request);
    void botPawnMoveRequested(const Networking::BotPawnMoveData& request);
    /// The player has answered the server's silence with "Retry".
    void rejoinRequested();

    /// The queue is held until the snapshot has been applied.
    void reconnectionSuccessEvent(const Networking::GameData& snapshot);
    /// A record without a room means that there is none.
    void previousRoomFoundEvent(const Networking::ReconnectInfo& record);

    void playerFinishedEvent(const Networking::GameOverData& finisher);
    void gameOverRewardEvent(const Networking::GameFinishReward& reward, bool won);
    void gameCompleteEvent(const Networking::RoomInfo& room, const Networking::OnlineResult& result);

    /// A line that another player of the room has said.
    void chatReceivedEvent(const Networking::ChatData& chat);
    // Part of the protocol, but this client never raises them.
    void chatHistoryReceivedEvent(const Networking::ChatHistory& history);
    void errorRoomEvent();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    template <class... Args>
    void Send(const QString& event, const Args&... arguments) {
        if (_manager)
            _manager->Emit(event, arguments...);
    }

    void RetryConnection();
    /// The retries run only while one could connect, so that a phone without an account or a network sleeps.
    void FollowRetries();
    void CloseSocket();
    void ListenToConnection(SocketIoClient& socket);
    void ListenToRooms(SocketIoClient& socket);
    void ListenToTurns(SocketIoClient& socket);
    void HandleConnected();
    void HandleDisconnected();
    void CancelTimedCalls();

    void JoinRoom(RoomSettings settings);
    void HandleRoomUpdate(const RoomInfo& room);
    void HandleLeft();
    void HandleGameStarted(const RoomInfo& room);
    void HandleKicked(const QString& playerId);
    void HandleNoRoom(const QString& message);
    void HandleRoomCheck(const std::optional<ReconnectInfo>& answer);

    void HandOut(const TurnEvent& event);
    void HandleServerSilence();
    void HandleSnapshot(const std::optional<GameData>& snapshot);
    void HandleGameComplete(const GameCompleteDataNew& result);

    QPointer<SocketIoClient> _manager;
    TurnEventQueue _queue;

    QString checkedRoom;
    EGameName validatedGameName{};
    bool _isValidating = false;
    double _createdAt = 0; ///< The retries keep their beat from here.
    int roomNotFoundCount = 0;
    int totalChecks = 0;
    /// The room whose result has been booked, until a match starts there again.
    QString _bookedRoom;
    /// The games for which a new account has already asked for computer opponents.
    QSet<int> _firstOnlineGamesPlayed;
};

} // namespace Networking

using Networking::SocketHandler;
