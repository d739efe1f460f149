/*
 * Runs the private lobby of the games with colours: it checks stake and maintenance before entry,
 * reads the colours from each record, watches the connection while the lobby is open, and makes
 * the links to share. PrivateRoomLobby calls the overrides, and ShowChoices hands the colours on
 * to the validator. Errors and kicks from the socket end in ShowErrorMessage, which also closes a
 * lobby of another class. Link requests are counted, because several can be open at once.
 */
#include "screens/lobby/PrivateRoomJoinhandler.h"

#include "economy/currency/Currency.h"
#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/panels/TweenPanelManager.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "online/invites/FriendInviteSystem.h"
#include "online/rooms/GamePlayServerLoginSystem.h"
#include "platform/device/Device.h"
#include "screens/menu/UIManager.h"
#include "screens/menu/WindowsManager.h"
#include "services/config/MaintenanceChecker.h"
#include "tools/links/DeepLinkingManager.h"
#include "tools/sharing/Sharing.h"

namespace Networking {

namespace {

constexpr double connectionWatchInterval = 5;
const QString connectionWatch = QStringLiteral("WatchConnection");

void Notify(const QString& title, const QString& message, Callback<> onOk = {}) {
    DialougeManager::ShowAlertDialog(title, message, true, false, {}, std::move(onOk));
}

// Each of these two tells the player why not.

bool CanPayStake() {
    // Asks for one coin more than the stake: for a stake of 500 the question is about 501.
    if (KelvoPlugins::Currency::MayAfford(CurrencyConstants::COINS_KEY, Constant::PrivateBetAmount + 1))
        return true;
    DialougeManager::ShowToastDialog("Not enough coins");
    WindowsManager::instance()->OnGetMoreCoins();
    return false;
}

bool IsServerOpen() {
    if (!KelvoPlugins::MaintenanceChecker::IsMaintenanceOn())
        return true;
    Log::Info("server in maintenance");
    Notify("Maintenance Notice", "Server in maintenance");
    return false;
}

} // namespace

void PrivateRoomJoinhandler::OnStart() {
    PrivateRoomLobby::OnStart();
    if (const FriendInviteSystem* invites = FriendInviteSystem::ExistingInstance())
        connect(invites, &FriendInviteSystem::ClassicPrivateRoomCreateRequestEvent, this,
                &PrivateRoomJoinhandler::CreatePrivateRoom);
    const SocketHandler* socket = SocketHandler::GetInstance();
    // Without a socket neither the error slots nor the connection watch are set up.
    if (!socket)
        return;
    connect(socket, &SocketHandler::roomNotFoundEvent, this, &PrivateRoomJoinhandler::ShowErrorMessage);
    // Both signals share one slot, which tells a kick from an error by its last argument.
    connect(socket, &SocketHandler::OnUserKickedEvent, this, &PrivateRoomJoinhandler::ShowErrorMessage);
    // Watches only while the lobby is open: the toasts of other screens are not the lobby's to close, and a closed
    // lobby lets the phone sleep.
    connect(LobbyWindow(), &TweenPanelAnimator::stateChanged, this, &PrivateRoomJoinhandler::FollowLobby);
    // stateChanged reports only later changes, so the present state is looked at once here.
    FollowLobby();
}

void PrivateRoomJoinhandler::FollowLobby() {
    // Asking first keeps repeated state changes from starting a second repeating call or
    // cancelling one that does not run.
    const bool watching = IsInvoking(connectionWatch);
    if (IsOpen() && !watching)
        InvokeRepeating(
            connectionWatch, [this] { WatchConnection(); }, connectionWatchInterval, connectionWatchInterval);
    else if (!IsOpen() && watching)
        CancelInvoke(connectionWatch);
}

bool PrivateRoomJoinhandler::MayEnter() const {
    // The stake is checked first, and a failure there skips the second check, so the player gets
    // one reason at a time.
    return CanPayStake() && IsServerOpen();
}

void PrivateRoomJoinhandler::ShowGame(EGameName game) {
    // Adventure is left before the game is compared, and a game that is already set is not
    // switched to again. The set-up game matters later: OnRoomUpdate drops the records of any
    // other.
    UIManager* menu = UIManager::instance();
    if (menu->currentMainWindowType() == EWindowType::AdventureWindow)
        menu->OnSwitchModeClassic();
    if (game != PlayerDetailsManager::PlayerData()->gameName)
        menu->SwitchGameMode(game);
}

void PrivateRoomJoinhandler::Join(const QString& roomName, EGameName game) {
    GamePlayServerLoginSystem::JoinPrivateRoom(roomName, game);
}

bool PrivateRoomJoinhandler::ShowChoices(RoomInfo& room) {
    const int players = int(room.players.size());
    // The colour list may be shorter than the player list. With three players and two colours,
    // place 2 counts as Unselected, and the host cannot start yet.
    const auto colorAt = [&](int place) {
        return place >= 0 && place < players && place < std::ssize(room.color) ? room.color[place]
                                                                               : EPlayerColor::Unselected;
    };
    // Must precede UpdateAvailableColors, which would otherwise take the player's new colour for
    // someone else's.
    MultiplayerStatus::PlayerColor = colorAt(MultiplayerStatus::PlayerIndex);
    _onLineColorValidator->UpdateAvailableColors(room.color, players);
    for (int place = 0; place < players; ++place) {
        if (colorAt(place) == EPlayerColor::Unselected)
            return false;
    }
    return true;
}

void PrivateRoomJoinhandler::WatchConnection() {
    if (GameManager::LoggedInToGameplayServer())
        DialougeManager::CloseToast();
    else
        DialougeManager::ShowToastDialog(Constant::NO_INTERNET_MESSAGE);
}

// Counts instead of a plain flag, as the request made ahead and a share can overlap. With two
// open, the first answer leaves 1 and the button stays held; the second brings 0 and frees it.
// setProperty also emits the property's change signal.
void PrivateRoomJoinhandler::SetLinkRequests(int change) {
    _linkRequests = std::max(0, _linkRequests + change);
    setProperty("preparingLink", _linkRequests > 0);
}

void PrivateRoomJoinhandler::OnRoomNamed(const QString& roomName) {
    SetLinkRequests(+1);
    // Success and failure both end here, so that a failed request does not hold the share button.
    const auto done = [this](const QString&) { SetLinkRequests(-1); };
    DeepLinkingManager::GetShortDynamicForRoom(roomName, {this, done}, {this, done});
}

void PrivateRoomJoinhandler::GetDeepLink() {
    const auto room = MultiplayerStatus::CurrentRoomInfo();
    if (!room)
        return;
    const auto share = [this](const QString& link, const QString& event) {
        SetLinkRequests(-1);
        Device::CopyToClipboard(link);
        GetComponent<NativeShare>(Item())->ShareNativeRoom(link);
        TelemetryInit::AnalyticsLog(event);
    };
    const auto shareShort = [share](const QString& link) { share(link, "SHORT_DEEPLINK_GENERATED"); };
    // The long link is built from the room captured at the press, so it still names that room if
    // the current one has changed by the time of the failure.
    const auto shareLong = [share, room](const QString& error) {
        Log::Error(error);
        share(DeepLinkingManager::GetDynamicLink(room->roomName, EnumName(room->gameName)),
              "SHORT_DEEPLINK_GENERATION_FAILED");
    };
    SetLinkRequests(+1);
    DeepLinkingManager::GetShortDynamicForRoom(room->roomName, {this, shareShort}, {this, shareLong});
}

void PrivateRoomJoinhandler::ShowErrorMessage(const QString& message, const QString&, bool kickMsg) {
    Log::Info("Got error message + " + message);
    if (kickMsg) {
        Device::KeepScreenAwake(false);
        TweenPanelManager::Instance()->CloseAllWindows();
        UIManager::instance()->OpenFooterTabForUI(EFooterTab::Home);
        emit userKickedUIUpdateEvent();
        Notify("Kicked", "You have been kicked from the room");
        return;
    }
    // A refusal ends the join attempt as well, so whoever listens for the answer hears of it here.
    emit joinAnswered();
    // Runs when the player confirms the message. The search is by base class, so it finds the
    // Adventure lobby too and closes whichever is open.
    const auto acknowledge = [] {
        SocketHandler::GetInstance()->LeaveRoom();
        for (PrivateRoomLobby* lobby : FindComponents<PrivateRoomLobby>()) {
            if (lobby->IsOpen())
                lobby->LeaveRoom();
        }
    };
    Notify("Error", message, {this, acknowledge});
}

} // namespace Networking
