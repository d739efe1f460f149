/*
 * Runs the connection to the gameplay server and turns its messages into signals and shared match
 * state. ConnectSocket makes a client for each connection and registers handlers for the
 * connection, the rooms and the turns. Room updates and game starts store the room before they are
 * announced, so listeners read the new one. Turn events pass through _queue and reach listeners
 * from HandOut. While the player is authenticated and has internet but no gameplay login, a timer
 * tries to connect again; the login flag in GameManager steers it, so that flag has to follow each
 * connect and drop.
 */
#include "online/socket/SocketHandler.h"

#include <cmath>

#include "economy/currency/Currency.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/match/PlayerDataHandler.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "foundation/timing/GameWait.h"
#include "online/ProfileInfoHolder.h"
#include "online/protocol/EventNames.h"
#include "online/resume/StoredRoom.h"
#include "online/rooms/JoinRequest.h"
#include "online/socket/MatchBooking.h"
#include "services/config/AllJsonController.h"
#include "services/login/Login.h"

namespace Networking {
namespace {

using KelvoPlugins::Currency;
using KelvoPlugins::EPresenceStatus;
using KelvoPlugins::Login;
using KelvoPlugins::Profile;

constexpr double retryInterval = 7;
/// Seconds that a connection replaced for another login has to come back before its end is told as a loss.
constexpr double replacementTime = 5;
const QString replacementLost = "AnnounceReplacementLost";
constexpr double presenceInterval = 5;
const QString retry = QStringLiteral("RetryConnection");
const QString presenceRefresh = "TryUpdatingPlayerStatusToOnline";

struct Credentials {
    QString token;
    JSON_RECORD(token)
};

// Only an offline presence is set to Online. Playing and Matching come from the room handlers, and
// this repeating call must not overwrite them.
void TryUpdatingPlayerStatusToOnline() {
    if (!GameManager::LoggedInToGameplayServer())
        return;
    if (Profile::GetMyCurrentPresence() == EPresenceStatus::offline)
        Profile::UpdateMyCurrentPresence(EPresenceStatus::Online);
    else
        Profile::ReUpdatePresence();
}

// Guards the requests to play for a bot: one for a turn that has passed, or one that comes outside
// a game scene, is dropped.
bool IsCurrentTurn(int actionIndex) {
    return actionIndex == MultiplayerStatus::ActionIndex && CurrentGame::IsThisGameScene();
}

} // namespace

SocketHandler* SocketHandler::GetInstance() {
    return FindInstance<SocketHandler>();
}

// The connection

void SocketHandler::OnCreate() {
    connect(SceneManager::Events(), &SceneManager::sceneLoaded, this, &SocketHandler::CancelTimedCalls);
    connect(Login::Events(), &Login::onAuthenticated, this, &SocketHandler::ConnectSocket);
    // Other kinds of logout leave the connection open; the next authentication replaces it through
    // ConnectSocket.
    connect(Login::Events(), &Login::onLogout, this, [this](KelvoPlugins::LogoutType type) {
        if (type == KelvoPlugins::LogoutType::reloginNotAllowed)
            CloseSocket();
    });
    connect(&_queue, &TurnEventQueue::handedOut, this, &SocketHandler::HandOut);
    connect(&_queue, &TurnEventQueue::serverSilent, this, &SocketHandler::HandleServerSilence);

    // Has to be set before the first FollowRetries, which computes the beat of the retries from
    // it.
    _createdAt = Clock::Time();
    // Each signal connected to this can change one of the three conditions in FollowRetries, so
    // the timer starts and stops with them instead of running all the time.
    const auto follow = [this] { FollowRetries(); };
    connect(Login::Events(), &Login::onAuthenticated, this, follow);
    connect(Login::Events(), &Login::onLogout, this, follow);
    connect(GameManager::Events(), &GameManager::connectedToServer, this, follow);
    connect(InternetConnectionTester::Events(), &InternetConnectionTester::onInternetAvailable, this, follow);
    connect(InternetConnectionTester::Events(), &InternetConnectionTester::onInternetNotAvailable, this, follow);
    // Covers a state reached before these connections were made, such as an account that is
    // already authenticated.
    FollowRetries();
    InvokeRepeating(presenceRefresh, TryUpdatingPlayerStatusToOnline, presenceInterval, presenceInterval);
}

void SocketHandler::OnDestroy() {
    // Read before CloseSocket, which empties _manager.
    const bool wasOpen = _manager != nullptr;
    if (_manager)
        _manager->disconnect(this); // Nobody is left to hear of it.
    CloseSocket();
    _queue.Clear();
    // The flags of the connection go with it, as they do when it drops: a later client starts unconnected.
    if (wasOpen) {
        MultiplayerStatus::ForgetServerConstant();
        MultiplayerStatus::SetIsInRoom(false);
        GameManager::SetLoggedInToGameplayServer(false);
    }
}

// Runs after a scene has loaded and before a snapshot is taken over, since turn events queued for
// the former state must not reach the new one. The retries and the wait for a replacement
// connection go on: they concern the connection, not the match.
void SocketHandler::CancelTimedCalls() {
    CancelInvoke(presenceRefresh);
    _queue.Clear();
}

// Brings the retry timer in line with the conditions. A timer already in the wanted state is left
// alone, so this can be called as often as signals arrive.
void SocketHandler::FollowRetries() {
    const bool wanted = Login::IsAuthenticated() && !GameManager::LoggedInToGameplayServer() &&
                        InternetConnectionTester::IsInternetConnectionAvailable();
    if (wanted == IsInvoking(retry))
        return;
    if (!wanted) {
        CancelInvoke(retry);
        return;
    }
    // On the beat of the creation: every 7 s from then on, as if they had never paused.
    const double next = retryInterval - std::fmod(Clock::Time() - _createdAt, retryInterval);
    // Created at 10 and called at 31.5, the remainder is 0.5 and the first retry comes 6.5 s
    // later, at 38, which is 10 plus four intervals. Exactly on the beat the remainder is 0 and
    // the wait is a full 7 s.
    InvokeRepeating(
        retry, [this] { RetryConnection(); }, next, retryInterval);
}

// FollowRetries may cancel the timer but not the run already under way, so the conditions are
// tested again before connecting.
void SocketHandler::RetryConnection() {
    FollowRetries();
    if (Login::IsAuthenticated() && InternetConnectionTester::IsInternetConnectionAvailable() &&
        !GameManager::LoggedInToGameplayServer())
        ConnectSocket();
}

// Replaces any present connection with one for the current access token. Without a token or the
// fetched configuration it ends with no client at all; a later retry or authentication calls it
// again.
void SocketHandler::ConnectSocket() {
    // A connection replaced for another login is no lost connection: its end is told only if no new one comes.
    if (_manager && _manager->IsConnected()) {
        // Has to come before CloseSocket, or the end of the old connection could run
        // HandleDisconnected at once.
        _manager->disconnect(this);
        MultiplayerStatus::ForgetServerConstant();
        MultiplayerStatus::SetIsInRoom(false);
        // The login flag stays set during the wait, so no retries start. If no connection follows
        // in time, HandleDisconnected clears the flag, and with it the bar to retrying.
        // HandleConnected cancels the wait.
        Invoke(replacementLost, [this] { HandleDisconnected(); }, replacementTime);
    }
    CloseSocket();
    const auto token = Login::GetAccessToken();
    const auto document = KelvoPlugins::AllJsonController::GetFetchedAllJson();
    if (!token || token->token.isEmpty()) {
        Log::Info("token is empty");
        return;
    }
    if (!document)
        return;

    _manager =
        new SocketIoClient(document->links.prefix.socket_gameplay + document->links.suffix.socket.gameplay, this);
    _manager->SetAuthentication(Credentials{token->token});
    // The handlers are in place before Open, so the first messages of the connection already find
    // them.
    ListenToConnection(*_manager);
    ListenToRooms(*_manager);
    ListenToTurns(*_manager);
    _manager->Open();
}

// The member is emptied before Close, so code that runs during the closing sees no client. The
// deletion is deferred because the call can come from one of the client's own signals, as when
// news of another login leads to a logout.
void SocketHandler::CloseSocket() {
    if (SocketIoClient* socket = std::exchange(_manager, nullptr)) {
        socket->Close();
        socket->deleteLater();
    }
}

// Ends the session on the gameplay server and opens a new one straight away; the account itself is
// not logged out. _manager is already empty when ConnectSocket runs, so no wait for a replacement
// starts.
void SocketHandler::LogOut() {
    if (!GameManager::LoggedInToGameplayServer())
        return;
    CloseSocket();
    emit OnLogoutEvent();
    ConnectSocket();
}

void SocketHandler::RequestPingTime(const PingPong& ping) {
    Send(SendEventConstant::PING, ping);
}

void SocketHandler::ListenToConnection(SocketIoClient& socket) {
    const auto announceOnline = [this] {
        Log::Info("user online");
        emit onlineEvent();
    };
    const auto announceOtherLogin = [this](const std::optional<QString>& text) {
        Log::Info("other login detected, " + text.value_or(QString()));
        emit onDuplicateLogin();
    };
    const auto announceMaintenance = [this](const MaintenanceDto& maintenance) {
        Log::Info("server maintenance");
        GameManager::NotifyServerMaintenance(maintenance);
        emit OnServerMaintenance(maintenance);
    };
    // Prices that could not be so would be shown and paid as they stand; such constants count as unreadable.
    const auto takeConstants = [](const ServerConstant& constants) {
        if (constants.IsPlausible())
            MultiplayerStatus::SetServerConstant(constants);
        else
            Log::Warning("Ignored an unreadable \"bet_constant\" message: a value cannot be so");
    };
    const auto logPlayerCount = [](int count) {
        Log::Info(QStringLiteral("total online players are : %1").arg(count));
    };

    connect(&socket, &SocketIoClient::connected, this, &SocketHandler::HandleConnected);
    connect(&socket, &SocketIoClient::disconnected, this, &SocketHandler::HandleDisconnected);
    socket.On<>("online", {this, announceOnline});
    // The text is optional: another login is announced even when the message carries none.
    socket.On<std::optional<QString>>(EventConstant::NEW_LOGIN_DETECTED, {this, announceOtherLogin});
    socket.On<MaintenanceDto>(EventConstant::MAINTENANCE, {this, announceMaintenance});
    socket.On<int>(EventConstant::PLAYER_COUNT, {this, logPlayerCount});
    socket.On<PingPong>(EventConstant::PONG, {this, &SocketHandler::onServerResponseTimeReceived});
    socket.On<ServerConstant>(EventConstant::BET_CONSTANT, {this, takeConstants});
}

void SocketHandler::HandleConnected() {
    // Without this, the wait begun in ConnectSocket would run out during the new connection and
    // mark it as lost.
    CancelInvoke(replacementLost);
    emit OnConnectedEvent();
    MultiplayerStatus::PlayerID = ProfileInfoHolder::GetPlayerId();
    GameManager::SetLoggedInToGameplayServer(true);
    // Comes after the login flag and the player's id are set, because listeners act on it at once:
    // ReconnectionHandler asks for its room again when a game scene is open.
    emit OnLogInEvent({MultiplayerStatus::PlayerID});
    GameWait::SimpleWait(
        this, [] { Profile::UpdateMyCurrentPresence(EPresenceStatus::Online); }, 1);
}

// Reached from the client's signal or from the wait begun in ConnectSocket. Cancelling that wait
// keeps one loss from being told twice.
void SocketHandler::HandleDisconnected() {
    CancelInvoke(replacementLost);
    emit disconnectEvent();
    MultiplayerStatus::ForgetServerConstant();
    MultiplayerStatus::SetIsInRoom(false);
    GameManager::SetLoggedInToGameplayServer(false);
}

// Rooms

void SocketHandler::JoinPublicRoom(int maxPlayers, EGameName gameName) {
    // The stake is only tested here and taken in HandleGameStarted, so a search that finds no
    // match costs nothing.
    if (!Currency::MayAfford(CurrencyConstants::COINS_KEY, MultiplayerStatus::BetAmount)) {
        Log::Info("no enough coins ");
        return;
    }
    PlayerData& match = *PlayerDataHandler::GetPlayerData();
    EPlayerColor color = match.playerInfos.front().playerColor;
    if (gameName == EGameName::SnakeAdventure) {
        match.gameMode = EGameMode::Online;
        match.gameName = gameName;
        color = EPlayerColor::Unselected;
    }
    JoinRoom(JoinRequest(JoinAction::MatchMaking, maxPlayers, color, gameName));
}

void SocketHandler::JoinPrivateRoom(const QString& roomName, int maxPlayers, EGameName gameName) {
    Log::Info("trying to join room : " + roomName);
    JoinRoom(JoinRequest(JoinAction::JoinPrivate, maxPlayers, EPlayerColor::Unselected, gameName, roomName));
}

void SocketHandler::CreatePrivateRoom(EGameName gameName) {
    const int seats = gameName == EGameName::SnakeAdventure ? 2 : 4;
    JoinRoom(JoinRequest(JoinAction::CreatePrivate, seats, EPlayerColor::Unselected, gameName));
}

// For a new account, the first request for each game asks for bots to fill the room; an adventure
// is left out of this. The game is marked with the request, not with the start of a match, so a
// second request for the same game goes out with fillWithBot false.
void SocketHandler::JoinRoom(RoomSettings settings) {
    const int game = static_cast<int>(settings.gameName);
    if (Login::IsNewAccount() && settings.gameName != EGameName::SnakeAdventure) {
        settings.fillWithBot = !_firstOnlineGamesPlayed.contains(game);
        _firstOnlineGamesPlayed.insert(game);
    }
    // Kept beyond the request: ReconnectionHandler rejoins a room only while these settings exist.
    MultiplayerStatus::RoomSettings = settings;
    Log::Info("Current room settings is " + Json::Write(settings));
    Send(SendEventConstant::JOIN, settings);
}

void SocketHandler::LeaveRoom() {
    Profile::UpdateMyCurrentPresence(EPresenceStatus::Online);
    MultiplayerStatus::SetIsInRoom(false);
    MultiplayerStatus::RequestGameStart = false;
    StoredRoom::Clear();
    // The room is taken out before the message is sent, so a second call sends no second LEAVE,
    // though it still emits the signal. The false tells listeners that the leave was carried out
    // here; HandleLeft passes true.
    if (const auto room = std::exchange(MultiplayerStatus::_currentRoomInfo, nullptr))
        Send(SendEventConstant::LEAVE, room->roomName);
    emit roomLeftEvent(false);
}

void SocketHandler::StartPrivateGame() {
    MultiplayerStatus::RequestGameStart = true;
    Send(SendEventConstant::ON_START_PRIVATE_GAME);
}

// Players can be removed only in the lobby. RequestGameStart covers the time between asking for
// the start and hearing of it, when gameStarted is not yet set.
void SocketHandler::KickUserFromLobby(const QString& playerId) {
    const auto room = MultiplayerStatus::CurrentRoomInfo();
    if (room && !room->gameStarted && !MultiplayerStatus::RequestGameStart)
        Send(SendEventConstant::KICK, playerId);
}

// The code and the game are kept so that HandleNoRoom can send the same question again.
// _isValidating tells it that a refusal belongs to this check and not to another request.
void SocketHandler::SendRoomForValidation(const QString& roomName, EGameName gameName) {
    checkedRoom = roomName;
    validatedGameName = gameName;
    _isValidating = true;
    Send(SendEventConstant::VALIDATE_ROOM, roomName, gameName);
}

void SocketHandler::SendSelectedColor(const ColorData& color) {
    Send(SendEventConstant::COLOR_CHANGE, color);
}

void SocketHandler::SendSelectedCharacter(const QString& characterName) {
    Send(SendEventConstant::CHARACTER_CHANGE, characterName);
}

void SocketHandler::InviteUserToRoom(const RoomInviteData& invitation) {
    Send(SendEventConstant::INVITE, invitation);
}

void SocketHandler::RejectInvite(const RoomInviteData& invitation) {
    Send(SendEventConstant::REJECT_INVITE, invitation);
}

void SocketHandler::SendEmojiData(const EmojiServerData& emoji) {
    Send(SendEventConstant::EMOJI, emoji);
}

// The line is written as text into the envelope, and the envelope is sent as text in turn.
// readMessage undoes the two steps in the opposite order, so both sides have to change together.
void SocketHandler::SendChatMessage(const ChatData& chat, EEmitType audience) {
    const MessageData envelope{EServerMessageAction::Chat, MultiplayerStatus::PlayerID, Json::Write(chat), audience};
    Send(SendEventConstant::MESSAGE, Json::Write(envelope));
}

void SocketHandler::CheckForOffer() {
    Send("CheckOffer");
}

void SocketHandler::ListenToRooms(SocketIoClient& socket) {
    // The check is over even if the game is not one defined here, in which case no signal follows.
    // Clearing the flag first keeps a later NO_ROOM from being taken for a refusal of this code.
    const auto acceptCode = [this](const ValidateRoomData& room) {
        _isValidating = false;
        if (IsDefined(room.gameName))
            emit successRoomEvent(room.gameName, room.roomName);
    };
    // A chat line comes as the text of an envelope, which holds the text of the line itself.
    const auto readMessage = [this](const QString& json) {
        const auto envelope = Json::Read<MessageData>(json);
        if (!envelope || envelope->action != EServerMessageAction::Chat)
            return;
        if (const auto chat = Json::Read<ChatData>(envelope->data))
            emit chatReceivedEvent(*chat);
        else
            Log::Error("unreadable chat line");
    };
    const auto readCustomMessage = [this](const QString& json) {
        if (const auto message = Json::Read<CustomChatMessage>(json))
            emit customMessageReceivedEvent(*message);
    };

    socket.On<RoomInfo>(EventConstant::ROOM, {this, &SocketHandler::HandleRoomUpdate});
    socket.On<>(EventConstant::LEFT, {this, &SocketHandler::HandleLeft});
    // Handled like a leave of the player's own: the stored room is forgotten and LEAVE goes back
    // to the server.
    socket.On<>("forceLeave", {this, &SocketHandler::LeaveRoom});
    socket.On<RoomInfo>(EventConstant::ON_GAME_STARTED, {this, &SocketHandler::HandleGameStarted});
    socket.On<QString>(EventConstant::KICKED, {this, &SocketHandler::HandleKicked});
    socket.On<QString>(EventConstant::NO_ROOM, {this, &SocketHandler::HandleNoRoom});
    socket.On<ValidateRoomData>(EventConstant::VALIDATE_ROOM, {this, acceptCode});
    socket.On<std::optional<ReconnectInfo>>(EventConstant::ROOM_CHECK, {this, &SocketHandler::HandleRoomCheck});
    socket.On<RoomInviteData>(EventConstant::INVITE, {this, &SocketHandler::OnInviteEvent});
    socket.On<RoomInviteData>(EventConstant::REJECT_INVITE, {this, &SocketHandler::OnInviteRejected});
    socket.On<EmojiServerData>(EventConstant::EMOJI, {this, &SocketHandler::emojiReceivedEvent});
    socket.On<QString>(EventConstant::CUSTOM_MESSAGE, {this, readCustomMessage});
    socket.On<QString>(EventConstant::MESSAGE, {this, readMessage});
}

void SocketHandler::HandleRoomUpdate(const RoomInfo& room) {
    Log::Info("room state changed : " + Json::Write(room));
    // An update without a name is dropped, since an empty stored name stands for having no room.
    if (room.roomName.isEmpty())
        return;
    Profile::UpdateMyCurrentPresence(CurrentGame::IsThisGameScene() ? EPresenceStatus::Playing
                                                                    : EPresenceStatus::Matching);
    // Each update gets a record of its own, so code still holding the former pointer keeps an
    // unchanged room.
    MultiplayerStatus::SetCurrentRoomInfo(std::make_shared<RoomInfo>(room));
    MultiplayerStatus::CurrentRoomPlayerCount = static_cast<int>(room.players.size());
    MultiplayerStatus::SetIsInRoom(true);
    StoredRoom::SaveName(room.roomName);
    emit OnRoomUpdateEvent(room);
}

// The server already knows of this leave, so no LEAVE is sent back. The stored room is not cleared
// here, unlike in LeaveRoom.
void SocketHandler::HandleLeft() {
    MultiplayerStatus::SetCurrentRoomInfo(nullptr);
    MultiplayerStatus::SetIsInRoom(false);
    MultiplayerStatus::CurrentRoomPlayerCount = 0;
    Profile::UpdateMyCurrentPresence(EPresenceStatus::Online);
    emit roomLeftEvent(true);
}

void SocketHandler::HandleGameStarted(const RoomInfo& room) {
    Log::Info("GAME HAS BEEN STARTED...");
    const bool isPlayable =
        IsDefined(room.gameName) && room.roomPlayers.size() >= 2 && room.roomPlayers.size() <= PlayerData::seatCount;
    // An empty stored name means the room was left in the meantime, so a start that arrives late
    // takes no coins. The same holds for an undefined game or a number of players outside 2 to
    // seatCount.
    if (StoredRoom::Name().isEmpty() || !isPlayable)
        return;
    Currency::ReduceCurrencyAmount(CurrencyConstants::COINS_KEY,
                                   room.isPublic ? MultiplayerStatus::BetAmount : Constant::PrivateBetAmount);
    _bookedRoom.clear(); // A rematch in the same room has a result of its own.
    MultiplayerStatus::SetCurrentRoomInfo(std::make_shared<RoomInfo>(room));
    Profile::UpdateMyCurrentPresence(EPresenceStatus::Playing);
    emit gameStartEvent(room);
    // Cleared after the signal, so direct listeners can still see that this player asked for the
    // start.
    MultiplayerStatus::RequestGameStart = false;
}

// The message names the removed player, so one about somebody else is passed over. LeaveRoom
// forgets the stored room too, which keeps a later login from asking for it again.
void SocketHandler::HandleKicked(const QString& playerId) {
    if (playerId != ProfileInfoHolder::GetPlayerId())
        return;
    LeaveRoom();
    if (CurrentGame::IsThisGameScene())
        SceneLoader::Instance()->LoadScene(Constant::MAIN_MENU_SCENE);
    emit OnUserKickedEvent("You have been kicked from room", "Kicked", true);
}

void SocketHandler::HandleNoRoom(const QString& message) {
    // The first refusal of a code raises the count from 0 to 1 and sends the question again; the
    // second finds 1 and is announced. A refusal outside a check skips the count and is announced
    // directly, which makes ReconnectionHandler leave the room.
    if (std::exchange(_isValidating, false) && roomNotFoundCount++ == 0)
        SendRoomForValidation(checkedRoom, validatedGameName);
    else
        emit roomNotFoundEvent(message, "Error", false);
    if (CurrentGame::IsThisMainMenu())
        Profile::UpdateMyCurrentPresence(EPresenceStatus::Online);
}

// Turns

void SocketHandler::ListenToTurns(SocketIoClient& socket) {
    // A refused turn start changes nothing: its action counter would stamp the reports of the turn being played.
    const auto queueTurnStart = [this](NewTurnStartData message) {
        if (!message.turnData.IsReadable()) {
            Log::Warning("Ignored an unreadable \"on_turn_started\" message: no die shows its value");
            return;
        }
        // The counter changes on arrival, not when the queue hands out the start. A roll of action
        // 8 that comes right behind the start of action 8 thus passes the test in queueReport,
        // even if that start is still queued.
        MultiplayerStatus::ActionIndex = message.turnData.actionIndex = message.currentActionIndex;
        Log::Info(QStringLiteral("action index is : %1").arg(message.currentActionIndex));
        _queue.Add(message.turnData);
    };
    // One message gives two events: the positions are queued ahead of the finish of the turn.
    const auto queueTurnFinish = [this](const NewTurnFinishData& message) {
        _queue.Add(message.reconnectData);
        _queue.Add(message.turnData);
    };
    // A roll or a move of another turn, such as one sent again after the next turn has begun, would write its seat
    // and its value over those of the turn being played.
    const auto queueReport = [this]<class Report>(const Report& report) {
        if (report.actionIndex != MultiplayerStatus::ActionIndex) {
            Log::Info(QStringLiteral("a report of action %1 came during action %2")
                          .arg(report.actionIndex)
                          .arg(MultiplayerStatus::ActionIndex));
            return;
        }
        // Tells the value at once, while the roll or move itself waits in the queue and is
        // announced later by HandOut.
        emit diceValueArrived(report.dice);
        _queue.Add(report);
    };
    const auto askForRoll = [this](const DiceRollData& request) {
        Log::Info("User asking for bot dice roll");
        if (IsCurrentTurn(request.actionIndex))
            emit botDiceRollRequested(request);
    };
    const auto askForMove = [this](const BotPawnMoveData& request) {
        if (IsCurrentTurn(request.actionIndex))
            emit botPawnMoveRequested(request);
    };
    // Reports one player reaching the end. The match as a whole ends in HandleGameComplete.
    const auto announceFinisher = [this](const GameOverData& finisher) {
        Log::Info(
            QStringLiteral("game complete and rank is : %1 and user id is %2").arg(finisher.rank).arg(finisher.index));
        emit playerFinishedEvent(finisher);
    };

    socket.On<NewTurnStartData>(EventConstant::ON_TURN_STARTED, {this, queueTurnStart});
    socket.On<NewTurnFinishData>(EventConstant::ON_TURN_FINISHED, {this, queueTurnFinish});
    socket.On<DiceRollData>(EventConstant::ON_DICE_ROLLED, {this, queueReport});
    socket.On<PawnMovedData>(EventConstant::ON_PAWN_MOVED, {this, queueReport});
    socket.On<DiceRollData>(EventConstant::BOT_DICE_ROLL_DATA, {this, askForRoll});
    socket.On<BotPawnMoveData>(EventConstant::BOT_PAWN_MOVE_DATA, {this, askForMove});
    socket.On<std::optional<GameData>>(EventConstant::ON_RECONNECTED, {this, &SocketHandler::HandleSnapshot});
    socket.On<GameOverData>(EventConstant::ON_GAME_FINISHED, {this, announceFinisher});
    socket.On<GameCompleteDataNew>(EventConstant::ON_GAME_COMPLETE, {this, &SocketHandler::HandleGameComplete});
}

// Turns the queued event back into the signal of its type. The last branch takes whatever is left
// for a GameData, so a new kind of event needs a branch above it, or std::get throws.
void SocketHandler::HandOut(const TurnEvent& event) {
    if (const auto* roll = std::get_if<DiceRollData>(&event))
        emit diceRolledEvent(*roll);
    else if (const auto* move = std::get_if<PawnMovedData>(&event))
        emit pawnMoveEvent(*move);
    else if (const auto* start = std::get_if<TurnStartData>(&event))
        emit TurnStartEvent(*start);
    else if (const auto* finish = std::get_if<TurnFinishData>(&event))
        emit TurnFinishEvent(*finish);
    else
        emit OnPositionSyncEvent(std::get<GameData>(event));
}

void SocketHandler::HandleServerSilence() {
    // Without internet, ReconnectionHandler raises its own alert, and outside a running online
    // match a silent server is nothing to report.
    if (!InternetConnectionTester::IsInternetConnectionAvailable() || GameManager::GameOver() ||
        !CurrentGame::IsThisGameScene() || !CurrentGame::IsThisOnlineMode())
        return;
    // The waiting events are given up before the rejoin, whose snapshot brings the state anew. The
    // game may have ended while the alert was open, in which case nothing is rejoined. The
    // watchdog starts again, so continued silence can raise the alert once more.
    const auto retry = [this] {
        _queue.Abandon();
        if (!GameManager::GameOver())
            emit rejoinRequested();
        _queue.RestartWatchdog();
    };
    const auto exit = [this] {
        SceneLoader::Instance()->QuitGame();
        _queue.Clear();
    };
    DialougeManager::ShowAlertDialog("Error", "No response from server", true, true, {this, exit}, {this, retry}, false,
                                     "Retry", "Exit");
}

// False tells the caller that the player is in no room and nothing was sent. True means that the
// roll was passed on, not that the server has accepted it.
bool SocketHandler::SendDiceRollData(const DiceRollData& roll) {
    if (!MultiplayerStatus::IsInRoom())
        return false;
    Send(SendEventConstant::ON_DICE_ROLLED, roll);
    return true;
}

bool SocketHandler::SendPawnMovedData(const PawnMovedData& move) {
    if (!MultiplayerStatus::IsInRoom())
        return false;
    Log::Info("sent pawn move data ");
    // Local listeners hear of the move before it is sent, without waiting for the server.
    emit onPawnMoveSendToServer(move);
    Send(SendEventConstant::ON_PAWN_MOVED, move);
    return true;
}

void SocketHandler::SendBotDiceRoll(DiceRollData roll) {
    // Overwrites whatever index the caller filled in, because reports are matched to the turn
    // being played by this number.
    roll.actionIndex = MultiplayerStatus::ActionIndex;
    Log::Info(QStringLiteral("bot action index is : %1").arg(roll.actionIndex));
    Send(SendEventConstant::ON_BOT_ROLLED_DICE, roll);
}

void SocketHandler::SendBotPawnMove(PawnMovedData move, int distinctChoices) {
    move.actionIndex = MultiplayerStatus::ActionIndex;
    Send(SendEventConstant::ON_BOT_MOVED_PAWN, move, distinctChoices);
}

// The local balance drops at once, without waiting for an answer from the server.
void SocketHandler::DeductGem(int amount) {
    Send(SendEventConstant::DEDUCT_GEM, amount, ProfileInfoHolder::GetPlayerId());
    Currency::ReduceCurrencyAmount(CurrencyConstants::GEMS_KEY, amount);
}

// Only the server is told; the local balance is not changed here, unlike in DeductGem. Without a
// login the amount is held back and tried again after 2 s.
void SocketHandler::AddCoins(int amount) {
    if (GameManager::LoggedInToGameplayServer()) {
        Send(SendEventConstant::ADD_COIN, amount, ProfileInfoHolder::GetPlayerId());
    } else if (!IsInvoking("AddCoins")) {
        Invoke(
            "AddCoins", [this, amount] { AddCoins(amount); }, 2);
    }
}

// Coming back, and the end

bool SocketHandler::CheckForPreviousMultiplayerGame(const QString& roomName) {
    // Kept for HandleRoomCheck, which asks a second time with it. True means only that the
    // question went out; the answer comes as previousRoomFoundEvent.
    checkedRoom = roomName;
    if (!CurrentGame::IsThisMainMenu() || !_manager || !_manager->IsConnected())
        return false;
    Send(SendEventConstant::ROOM_CHECK, roomName);
    return true;
}

void SocketHandler::HandleRoomCheck(const std::optional<ReconnectInfo>& answer) {
    if (answer && answer->room) {
        ReconnectInfo record = *answer;
        record.maxPawns = 2;
        emit previousRoomFoundEvent(record);
        return;
    }
    Log::Error("Previous room not found");
    // The first miss finds 0, sets 1 and asks again. The second finds 1, sets 0 and announces an
    // empty record, which Lobby reads as no room found; the next check then starts from 0.
    if (std::exchange(totalChecks, 1 - totalChecks) == 0)
        CheckForPreviousMultiplayerGame(checkedRoom);
    else
        emit previousRoomFoundEvent({});
}

void SocketHandler::ReconnectToRoom(const QString& roomName) {
    // The current room is only the condition for sending; the name that goes out is the caller's.
    if (const auto room = MultiplayerStatus::CurrentRoomInfo()) {
        Log::Info("recoonect daya os : " + room->roomName);
        Send(SendEventConstant::RECONNECT, roomName);
    }
}

void SocketHandler::JoinReconnectRoom(EGameName gameName) {
    // A local game in progress is not disturbed by a rejoin.
    if (CurrentGame::IsThisGameScene() && !CurrentGame::IsThisOnlineMode())
        return;
    const auto room = MultiplayerStatus::CurrentRoomInfo();
    if (!room) {
        // With no room to return to, listeners get an empty result instead of waiting for a
        // snapshot.
        emit gameCompleteEvent({}, {});
        return;
    }
    if (gameName == EGameName::SnakeAdventure)
        Log::Info("try reconnecting to room " + room->roomName);
    Send(SendEventConstant::RECONNECT, room->roomName);
}

void SocketHandler::RequestReconnection() {
    if (const auto room = MultiplayerStatus::CurrentRoomInfo()) {
        Send(SendEventConstant::GET_PAWN_DATA, room->roomName);
        return;
    }
    Log::Error("Room Info Not Set");
    TelemetryInit::CrashLog("Room Info Not Set");
}

void SocketHandler::HandleSnapshot(const std::optional<GameData>& snapshot) {
    // Events still queued are older than the snapshot and would be played on top of it.
    CancelTimedCalls();
    _queue.Hold();
    // No snapshot means that there is no match to come back to, so it is ended with an empty room
    // and no winner.
    if (!snapshot) {
        MultiplayerStatus::CurrentRoomPlayerCount = 1;
        emit gameCompleteEvent({}, {});
        return;
    }
    if (snapshot->room) {
        MultiplayerStatus::CurrentRoomPlayerCount = static_cast<int>(snapshot->room->players.size());
        // If the name stayed booked, HandleGameComplete would drop the result of the new match as
        // a repeat.
        if (snapshot->room->roomName == _bookedRoom) // A match runs there again, whose start was missed.
            _bookedRoom.clear();
    }
    emit reconnectionSuccessEvent(*snapshot);
}

void SocketHandler::CheckForGameOver() {
    if (CurrentGame::IsThisOnlineMode() && CurrentGame::IsThisGameScene())
        Send(SendEventConstant::DEFAULT_WIN_CHECK);
}

void SocketHandler::HandleGameComplete(const GameCompleteDataNew& result) {
    // The server may send a result again, as after a rejoin; its coins were paid with the first.
    if (!result.room.roomName.isEmpty() && result.room.roomName == _bookedRoom) {
        Log::Info("the result of room " + _bookedRoom + " has come again");
        return;
    }
    // An empty name is stored too but never matches in the test above, so a result without a room
    // name is booked each time it comes.
    _bookedRoom = result.room.roomName;
    const GameFinishReward& reward = result.gameFinishReward;
    // The first of the rewarded players counts as the winner. Without any, nothing is booked, yet
    // the end of the match is still announced below.
    if (!reward.players.isEmpty()) {
        const bool won = reward.players.first() == ProfileInfoHolder::GetPlayerId();
        // Booked before the signals, so their listeners find the coins and statistics already
        // changed.
        MatchBooking::Book(reward, won);
        emit gameOverRewardEvent(reward, won);
    }
    emit gameCompleteEvent(result.room, {MatchBooking::WinnerOf(result.winnerData), reward.players});
}

} // namespace Networking
