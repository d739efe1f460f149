/*
 * Runs a public search from the tap on play to the stakes landing in the pot. OnMatchMakingStart
 * opens the panel with empty seats; the socket's game start, or a reconnection snapshot that
 * already holds the room, leads to OnMatchFound, and ShowPlayers then fills the cards. The flag
 * _currentlyMatchmaking decides whether socket events concern this panel, and _canCancel also
 * tells whether a match is still awaited. Animations and waits run as routines, which leaving the
 * room stops all at once.
 */
#include "screens/online/Matchmaker.h"

#include "board/items/AvatarFrameManager.h"
#include "economy/currency/Currency.h"
#include "engine/time/Clock.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/match/CurrentGame.h"
#include "match/online/RematchHandler.h"
#include "match/online/RoomPlayerHandler.h"
#include "online/ProfileInfoHolder.h"
#include "online/rooms/PublicRoomHandler.h"
#include "online/socket/SocketHandler.h"
#include "platform/device/Device.h"
#include "screens/menu/WindowsManager.h"

using KelvoPlugins::Profile;

namespace {

/// Longer than a slow double tap takes.
constexpr double cancelDelay = 0.8;

} // namespace

void Matchmaker::OnCreate() {
    const SocketHandler* socket = SocketHandler::GetInstance();
    if (!socket)
        return;
    connect(socket, &SocketHandler::gameStartEvent, this, &Matchmaker::OnMatchFound);
    connect(socket, &SocketHandler::reconnectionSuccessEvent, this, &Matchmaker::OnReconnected);
    // A search that the server has refused would otherwise go on for ever.
    connect(socket, &SocketHandler::roomNotFoundEvent, this, [this](const QString& message) {
        if (!_currentlyMatchmaking)
            return;
        leaveRoom();
        DialougeManager::ShowToastDialog(message);
    });
}

// A found match does not pass through leaveRoom, so the screen is released here when the panel is
// destroyed.
void Matchmaker::OnDestroy() {
    Device::KeepScreenAwake(false);
}

// Each check returns before any state changes, so a refused start leaves the online window as it
// was. The stake is only compared with the balance here, not taken.
void Matchmaker::OnMatchMakingStart() {
    if (RematchHandler::isRematchAvailable() || PublicRoomHandler::RefuseForMaintenance())
        return;
    if (!GameManager::LoggedInToGameplayServer()) {
        DialougeManager::ShowAlertDialog("Error", Constant::NO_INTERNET_MESSAGE, true, false);
        return;
    }
    if (!KelvoPlugins::Currency::MayAfford(CurrencyConstants::COINS_KEY, MultiplayerStatus::BetAmount)) {
        WindowsManager::instance()->OnGetMoreCoins();
        return;
    }

    _currentlyMatchmaking = true;
    _seatCount =
        CurrentGame::GetCurrentGameType() == EGameName::SnakeAdventure ? 2 : MultiplayerStatus::MaxPlayerAllowed;
    // The panel is built when first opened, so the seats are set after that.
    if (TweenPanelAnimator* window = OnlineWindow())
        window->Close();
    _panel->Open();
    ResetSeats();
    _cancelReady = false;
    // Its signal also publishes the seat count and _cancelReady set above, so it has to come after
    // them.
    SetCanCancel(true);
    StartRoutine(ReadyCancel());
    ShowGroup(true);
    Device::KeepScreenAwake(true);
}

// Puts the cards back to the start of a search: card 0 shows the player, the others search.
// Clearing playerId also makes late answers for the previous opponents fail the comparison in
// ShowPlayer.
void Matchmaker::ResetSeats() {
    for (MatchmakingSeat* card : GetComponentsInChildren<MatchmakingSeat>(Item(), Inactive::Include)) {
        card->searching = card->index > 0;
        card->playerId.clear();
        card->frameId = card->searching ? QString() : AvatarFrameManager::Instance()->GetCurrentEquippedFrameId();
        emit card->changed();
    }
    MatchmakingSeat* own = Card(0);
    Profile::GetMyProfileImage_Async({own, [own](const Sprite& picture) { own->setProperty("picture", picture); }});
}

bool Matchmaker::MayStartSearch() const {
    // A cancel at 100.0 s blocks a new search until 100.8 s. The initial value lies far in the
    // past, so the first search is not held up.
    return Clock::RealTime() - _cancelledAt >= cancelDelay;
}

void Matchmaker::leaveRoom() {
    _cancelledAt = Clock::RealTime();
    LeaveCurrentRoom();
    if (TweenPanelAnimator* window = OnlineWindow())
        window->Open();
    _panel->Close();
    ShowGroup(false);
    Device::KeepScreenAwake(false);
}

void Matchmaker::ShowGroup(bool shown) {
    if (_group)
        SetActive(_group->Item(), shown);
}

void Matchmaker::OnGroupDisabled() {
    DialougeManager::CloseToast();
}

void Matchmaker::LeaveCurrentRoom() {
    _currentlyMatchmaking = false;
    // Stops the player display, the stake animations and the cancel timer, which would otherwise
    // go on acting on a panel that has been left.
    StopAllRoutines();
    SocketHandler::GetInstance()->LeaveRoom();
}

void Matchmaker::OnReconnected(const GameData& snapshot) {
    DialougeManager::CloseToast();
    // Makes up for a game start missed while disconnected. Once a match has been taken up
    // _canCancel is false, so a reconnection does not run the display a second time.
    if (snapshot.room && snapshot.room->roomPlayers.contains(ProfileInfoHolder::GetPlayerId()) && _canCancel)
        OnMatchFound(*snapshot.room);
}

void Matchmaker::OnMatchFound(const RoomInfo& room) {
    // Done before the search check, so the player's index also follows game starts that this panel
    // does not display. A room that does not list the player leaves the index unchanged.
    if (const qsizetype own = room.players.indexOf(MultiplayerStatus::PlayerID); own >= 0)
        MultiplayerStatus::PlayerIndex = static_cast<int>(own);
    if (!_currentlyMatchmaking)
        return;
    SetCanCancel(false);
    StartRoutine(ShowPlayers(room));
}

// Takes the room by value, because the routine goes on after the signal that delivered the
// reference has returned.
Routine Matchmaker::ShowPlayers(RoomInfo room) {
    const double deadline = Clock::Time() + 10;
    const RoomPlayerHandler* profiles = RoomPlayerHandler::Instance();
    // Waits for the profiles, but for ten seconds at most. On failure the room is left and cancel
    // is allowed again, which gives the player the way back.
    co_await Until([&] { return profiles->DataFetched() || Clock::Time() >= deadline; });
    if (!profiles->DataFetched()) {
        SocketHandler::GetInstance()->LeaveRoom();
        Log::Info("Matchmaking failed");
        SetCanCancel(true);
        co_return;
    }

    const int seats = static_cast<int>(room.roomPlayers.size());
    const int own =
        static_cast<int>(std::max<qsizetype>(room.roomPlayers.indexOf(ProfileInfoHolder::GetPlayerId()), 0));
    for (int seat = 0; seat < seats; ++seat) {
        // Turns the seats so that the player's own lands on card 0. With four seats and own = 2,
        // seats 0, 1, 2, 3 go to cards 2, 3, 0, 1; adding seats keeps the left side from going
        // negative.
        MatchmakingSeat* card = Card((seat - own + seats) % seats);
        if (!card)
            continue;
        // The player's own card keeps the picture and frame that ResetSeats gave it.
        if (seat != own)
            ShowPlayer(*card, room.roomPlayers[seat], room.equippedFrame.value(seat));
        // Started without waiting, so that all the cards pay at the same time. Rooms that are not
        // public show no stakes.
        if (room.isPublic)
            StartRoutine(PayStake(GetComponent<BetUI>(card->Item())));
    }
    // Four seats at a stake of 500 make a pot of 2000.
    if (room.isPublic)
        co_await FillPot(seats * MultiplayerStatus::BetAmount);
}

void Matchmaker::ShowPlayer(MatchmakingSeat& card, const QString& playerId, const QString& frameId) {
    card.searching = false;
    // The id stands in as the name until the profile arrives, and stays if there is none.
    card.playerId = card.playerName = playerId;
    card.picture.clear();
    card.frameId = AvatarFrameManager::Instance()->KnownFrameId(frameId);
    emit card.changed();
    Log::Info("user fetched for id " + playerId);

    // Answers may come after the card has been given to someone else, so the id is compared on
    // arrival. Setting through the property system also emits the change signal that the view
    // listens to.
    const auto show = [&card, playerId](const char* property, const QVariant& value) {
        if (card.playerId == playerId)
            card.setProperty(property, value);
    };
    const auto showName = [show](const KelvoPlugins::ProfilePtr& profile) {
        if (profile)
            show("playerName", profile->name);
    };
    RoomPlayerHandler::Instance()->GetProfileWithId(playerId, {&card, showName});
    RoomPlayerHandler::Instance()->GetProfileSpriteForId(
        playerId, {&card, [show](const Sprite& picture) { show("picture", picture); }});
}

Routine Matchmaker::PayStake(QPointer<BetUI> stake) {
    if (!stake || !_pot)
        co_return;
    stake->UpdateStartingBet();
    stake->FadeIn();
    co_await stake->AnimateCoinSack();
    if (_vsImage)
        Tweens::Fade(_vsImage, 0, 0.3);
    co_await Seconds(1);
    // Checked again because the card or the pot may have been destroyed during the waits.
    if (!stake || !_pot)
        co_return;
    stake->StartBetAnimation();
    stake->SetTextAnimation(0);
    _pot->FadeIn();
}

Routine Matchmaker::FillPot(int amount) {
    // Timed to follow PayStake: the sack drops for 0.3 s, one second passes, the pot fades in
    // until about 1.6 s, and the sum appears at 2 s.
    co_await Seconds(2);
    if (_pot)
        _pot->SetTextAnimation(amount);
}

TweenPanelAnimator* Matchmaker::OnlineWindow() const {
    return CurrentGame::GetCurrentGameType() == EGameName::SnakeAdventure ? _adventureOnlineWindow
                                                                          : _classicOnlineWindow;
}

// Searches inactive cards too, so a seat is found while its part of the panel is hidden. Gives
// null when no card has the index.
MatchmakingSeat* Matchmaker::Card(int index) const {
    const QList<MatchmakingSeat*> cards = GetComponentsInChildren<MatchmakingSeat>(Item(), Inactive::Include);
    const auto found = std::ranges::find(cards, index, &MatchmakingSeat::index);
    return found == cards.end() ? nullptr : *found;
}

Routine Matchmaker::ReadyCancel() {
    // A cancelled search stops this routine, so its timer cannot enable the button of the next
    // search early.
    co_await Seconds(cancelDelay);
    _cancelReady = true;
    emit changed();
}

void Matchmaker::SetCanCancel(bool canCancel) {
    _canCancel = canCancel;
    emit changed();
}
