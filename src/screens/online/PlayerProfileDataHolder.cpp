/*
 * Polls for the profile of one seat during an online match and keeps it for the profile card. A
 * repeating call started in OnStart first makes sure that the seat has a player id, taken from the
 * room if needed, then requests the profile; after a failure a later tick tries again. Once a
 * profile is held, the next tick ends the polling and the card can be opened.
 */
#include "screens/online/PlayerProfileDataHolder.h"

#include "foundation/match/CurrentGame.h"
#include "foundation/telemetry/CrashLog.h"
#include "match/online/NetworkIndexProvider.h"
#include "match/online/RoomPlayerHandler.h"
#include "online/MultiplayerStatus.h"
#include "screens/players/ProfileViewLoader.h"

#include <stdexcept>

namespace NewSystem::Player {

void PlayerProfileDataHolder::OpenPlayerProfile() {
    if (!CurrentGame::IsThisOnlineMode() || !MultiplayerStatus::CurrentRoomInfo() || !_profileFullData)
        return;
    if (auto* card = ProfileViewLoader::ExistingInstance())
        card->ShowProfileView(_profileFullData);
}

void PlayerProfileDataHolder::TryFetchingProfile() {
    if (_fetchInProgress || !_player || !CurrentGame::IsThisOnlineMode() || !_player->IsSeated())
        return;
    if (_profileFullData) {
        CancelInvoke();
        return;
    }
    if (_player->GetInfo().playerId.isEmpty() && !TryAssigningID())
        return;
    const auto keep = [this](const KelvoPlugins::ProfilePtr& profile) {
        _fetchInProgress = false;
        _profileFullData = profile;
        emit OnProfileDownloaded(profile);
    };
    // Raised before the request, so that a callback that runs at once can lower it again. While it
    // is up, later ticks send no second request.
    _fetchInProgress = true;
    RoomPlayerHandler::Instance()->GetProfileWithId(_player->GetInfo().playerId, {this, keep},
                                                    {this, [this] { _fetchInProgress = false; }});
}

bool PlayerProfileDataHolder::TryAssigningID() {
    PlayerInfo& seat = _player->GetInfo();
    const auto room = MultiplayerStatus::CurrentRoomInfo();
    if (room) {
        // The room lists its players by server seat, so the local index is translated first. A
        // seat that the room does not hold gives an empty id, which counts as a failure below.
        const int serverSeat = NetworkIndexProvider::GetInstance()->GetServerIndex(_player->PlayableIndex);
        seat.playerId = seat.playerName = room->roomPlayers.value(serverSeat);
    }
    if (seat.playerId.isEmpty())
        CrashLog::CrashLogException(std::runtime_error(
            "Backup plan failed , could not load player id , might cause serious issue when playing game "));
    return !seat.playerId.isEmpty();
}

void PlayerProfileDataHolder::OnStart() {
    if (!CurrentGame::IsThisOnlineMode())
        return;
    _player = GetComponent<APlayer>(Item());
    connect(this, &PlayerProfileDataHolder::OnProfileDownloaded, this, [this](const KelvoPlugins::ProfilePtr& profile) {
        if (_infoShower)
            _infoShower->HandleProfileDownloaded(profile->id, profile->name);
    });
    InvokeRepeating(
        "TryFetchingProfile", [this] { TryFetchingProfile(); }, 1, 3);
}

} // namespace NewSystem::Player
