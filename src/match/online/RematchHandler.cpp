/*
 * Carries a finished online room from the game scene to the main menu and joins it again there.
 * The record and the pending flag are static, because the handler that remembers the room and the
 * one that rejoins belong to different scenes. RememberRoom fills the record, PrepareRematch sets
 * the flag and changes scene, and the menu's handler tries at its start, on log-in and on a
 * repeating poll.
 */
#include "match/online/RematchHandler.h"

#include "economy/ads/AdsShower.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/panels/TweenPanelManager.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/timing/GameWait.h"
#include "online/ProfileInfoHolder.h"
#include "online/rooms/PublicRoomHandler.h"
#include "online/socket/SocketHandler.h"

namespace {

const QString poll = "KeepCheckingForRematch";

} // namespace

void RematchHandler::OnCreate() {
    connect(GameManager::Events(), &GameManager::onGameComplete, this, &RematchHandler::RememberRoom);
    if (const SocketHandler* socket = SocketHandler::GetInstance()) {
        connect(socket, &SocketHandler::OnLogInEvent, this, &RematchHandler::CheckForRematch);
        connect(socket, &SocketHandler::roomNotFoundEvent, this, &RematchHandler::StopRematch);
        // The finished room still reports those who leave it; only a room joined from the menu ends the wait.
        connect(socket, &SocketHandler::OnRoomUpdateEvent, this, [this] {
            if (CurrentGame::IsThisMainMenu())
                SetPending(false);
        });
    }
    InvokeRepeating(
        poll, [this] { KeepCheckingForRematch(); }, 2, 2);
}

void RematchHandler::RememberRoom() {
    if (!CurrentGame::IsThisOnlineMode())
        return;
    // Pending is cleared before the record is reset: while the flag is set, the record must hold a
    // value, as CheckForRematch and StartRematch read it without checking.
    SetPending(false);
    _rematchInfo.reset();
    const auto room = MultiplayerStatus::CurrentRoomInfo();
    if (!room)
        return;
    _rematchInfo = {room->roomName, room->gameName, static_cast<int>(room->roomPlayers.size()), room->isPublic,
                    MultiplayerStatus::BetAmount};
    LogPreparation();

    // The players leave one after another. The socket outlives this scene, which the player may leave sooner.
    const qsizetype place = std::max<qsizetype>(room->roomPlayers.indexOf(ProfileInfoHolder::GetPlayerId()), 0);
    SocketHandler* socket = SocketHandler::GetInstance();
    // The first in the list waits 1, the second 0.5, the fourth 0.25. A player missing from the
    // list gets place 0 instead of -1, which would divide by zero.
    GameWait::SimpleWait(
        socket, [socket] { socket->LeaveRoom(); }, 1.0 / static_cast<double>(place + 1));
}

void RematchHandler::LogPreparation() {
    Log::Info(QStringLiteral(" prepare rematch for room : %1 and game name is : %2")
                  .arg(_rematchInfo->rematchRoom, EnumName(_rematchInfo->gameName)));
}

void RematchHandler::PrepareRematch() {
    SetPending(_rematchInfo.has_value());
    Ads::AdsShower::Instance()->ShowAdForRestart();
    if (_rematchInfo)
        LogPreparation();
    SceneLoader::Instance()->LoadScene(Constant::MAIN_MENU_SCENE);
}

void RematchHandler::CheckForRematch() {
    if (!_isRematchAvailable || !CurrentGame::IsThisMainMenu() || !GameManager::LoggedInToGameplayServer())
        return;
    Log::Info(" trying to rematch room is : " + _rematchInfo->rematchRoom);
    GameWait::Wait(
        this, "StartRematch", [this] { StartRematch(); }, 1);
}

void RematchHandler::KeepCheckingForRematch() {
    // The count goes up before it is compared, so polls 1 to 10 try and the 11th gives up. It
    // belongs to the instance, so a new scene's handler starts from 0.
    constexpr int maxPolls = 10;
    if (!_isRematchAvailable || CurrentGame::IsThisGameScene())
        CancelInvoke(poll);
    else if (++_totalRematchRetry > maxPolls)
        StopRematch();
    else
        CheckForRematch();
}

void RematchHandler::StopRematch() {
    SetPending(false);
    CancelInvoke(poll);
}

void RematchHandler::StartRematch() {
    // The flag may have been cleared during the wait that CheckForRematch set.
    if (!_isRematchAvailable)
        return;
    if (_rematchInfo->isPublic) {
        StartPublicRematch(*_rematchInfo);
        return;
    }
    Log::Info("try private rematch in room : " + _rematchInfo->rematchRoom);
    // The flag stays set here, so later polls ask again until a room update in the menu, a missing
    // room or the last poll clears it.
    emit privateRematch(_rematchInfo->gameName, _rematchInfo->rematchRoom);
}

void RematchHandler::StartPublicRematch(const RematchInfo& info) {
    Log::Info("public rematch");
    // Windows that open by themselves wait on until the search has opened, or has been refused.
    _startingSearch = this;
    // Clearing the flag checks the waiting windows at once, so _startingSearch has to be set
    // already. It also keeps the poll from starting a second search.
    SetPending(false);
    emit onlineWindowRequested(info.gameName);
    // `info` refers to the static record, which may be reset before the wait ends, so the lambda
    // keeps a copy.
    const auto join = [this, info] {
        PublicRoomHandler::AssignMaxPlayers(info.totalPlayer);
        MultiplayerStatus::BetAmount = info.betAmount;
        Log::Info(QStringLiteral("trying to rematch with bet amount %1").arg(info.betAmount));
        PublicRoomHandler::JoinPublicRoom();
        emit searchRequested();
        _startingSearch.clear();
        TweenPanelManager::CheckWaiting();
    };
    GameWait::SimpleWait(this, join, 1);
}

void RematchHandler::SetPending(bool pending) {
    if (std::exchange(_isRematchAvailable, pending) == pending)
        return;
    emit pendingChanged();
    if (!pending)
        TweenPanelManager::CheckWaiting();
}
