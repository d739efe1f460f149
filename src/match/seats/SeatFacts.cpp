/*
 * Works out the progress, name and picture of the seat that each component sits in. Progress is
 * recounted from the pawns when a turn finishes, a snapshot is applied or someone asks for it.
 * Name and picture choose between the phone's own profile, offline stock values and the online
 * room, and hand the result to a callback, which may run at once or later.
 */
#include "match/seats/SeatFacts.h"

#include "board/boards/GameBoard.h"
#include "board/items/ArtCatalogues.h"
#include "board/saves/GameStateManager.h"
#include "board/saves/OnBoardingChecker.h"
#include "board/turns/TurnHandlerProvider.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/match/SeatNames.h"
#include "match/seats/IRoomProfiles.h"
#include "services/profile/Profile.h"

using KelvoPlugins::Profile;

namespace {

/// A newcomer's first game shows them their own name and picture, on their own seat only. The phone's own player
/// sits first against the computer and online; on one device every seat keeps the name its player typed.
bool ShowsOwnProfile(const APlayer& seat) {
    // The profile is tested last and must be present, because GetProfileName dereferences it
    // without another check.
    return seat.turnIndex == 0 && seat.IsHuman() && CurrentGame::GetCurrentGameMode() != EGameMode::Local &&
           OnBoardingChecker::Instance()->Data().firstGame && Profile::GetMyProfileData();
}

} // namespace

void ProgressCalculator::OnCreate() {
    _turnHandler = TurnHandlerProvider::Current();
    RegisterEvents();
}

void ProgressCalculator::OnStart() {
    // A snapshot moves pawns without a turn finishing, as when a match is resumed.
    _gameStates = FindComponent<GameStateManager>();
    // This second call adds the snapshot connection once _gameStates is known.
    // Qt::UniqueConnection keeps the turn handler's connection from OnCreate from being doubled;
    // it works with member functions but not with lambdas.
    RegisterEvents();
}

void ProgressCalculator::RegisterEvents() {
    if (_turnHandler)
        connect(_turnHandler, &ITurnHandler::TurnFinishEvent, this, &ProgressCalculator::CalculateCurrentProgress,
                Qt::UniqueConnection);
    if (_gameStates)
        connect(_gameStates, &GameStateManager::snapshotApplied, this, &ProgressCalculator::CalculateCurrentProgress,
                Qt::UniqueConnection);
}

void ProgressCalculator::UnRegisterEvents() {
    if (_turnHandler)
        disconnect(_turnHandler, nullptr, this, nullptr);
    if (_gameStates)
        disconnect(_gameStates, nullptr, this, nullptr);
}

void ProgressCalculator::CalculateCurrentProgress() {
    const PawnList& pawns = GetComponentInParent<APlayer>(Item())->allPawns;
    // Leaving here avoids dividing by zero; the last value stays and no event goes out.
    if (pawns.isEmpty())
        return;
    int cells = 0;
    for (const APawn* pawn : pawns)
        cells += pawn && pawn->IsOnBoard() ? pawn->CurrentBoardIndex : 0;
    // Pawns that are null or off the board add no cells but still count in the divisor. With four
    // pawns at 50, 30, 20 and off the board, and a last index of 100, this is 100 * 100 / 400 = 25
    // percent.
    _currenProgress = 100.0f * float(cells) / float(pawns.size() * GameBoard::Instance()->GetLastIndex());
    emit ProgressUpdateEvent(_currenProgress);
}

float ProgressCalculator::GetCurrentProgress() {
    // Recounting makes the answer current, and it also emits ProgressUpdateEvent to listeners.
    CalculateCurrentProgress();
    return _currenProgress;
}

void PlayerNameProvider::GetProfileName(Callback<QString> onName) const {
    const APlayer* seat = GetComponentInParent<APlayer>(Item());
    const PlayerInfo& info = seat->GetInfo();
    if (ShowsOwnProfile(*seat))
        return onName(Profile::GetMyProfileData()->name);
    if (!CurrentGame::IsThisOnlineMode())
        return onName(seat->IsBot() ? SeatNames::Computer() : info.playerName);

    // The room is asked only about ids that parse as an int. An id with letters, an empty one or
    // one too large for an int falls back to the seat's stored name.
    bool hasProfile = false;
    info.playerId.toInt(&hasProfile);
    auto* room = FindComponent<IRoomProfiles>();
    if (!hasProfile || !room)
        return onName(info.playerName);
    const auto deliver = [seat, onName](const std::optional<QString>& name) {
        // The fallback is read when the answer arrives, so a name set in the meantime is the one
        // used.
        onName(name.value_or(seat->GetInfo().playerName));
    };
    room->GetProfileNameForId(info.playerId, {seat, deliver});
}

// Online without an IRoomProfiles the callback is not called, so the caller keeps the picture it
// has. Offline an empty seat gets an empty sprite.
void PlayerProfileImageProvider::GetPlayerImage(Callback<Sprite> onImage) const {
    const APlayer* seat = GetComponentInParent<APlayer>(Item());
    if (ShowsOwnProfile(*seat))
        Profile::GetMyProfileImage_Async(onImage);
    else if (!CurrentGame::IsThisOnlineMode())
        onImage(seat->IsSeated() ? OfflineImage(seat->IsHuman()) : Sprite());
    else if (auto* room = FindComponent<IRoomProfiles>())
        room->GetProfileSpriteForId(seat->GetInfo().playerId, onImage);
}

Sprite PlayerProfileImageProvider::OfflineImage(bool isHuman) {
    // With no catalogue or no selected board, the result is an empty sprite.
    const BoardData* portraits = AllBoards::Instance() ? AllBoards::Instance()->GetSelectedBoardData() : nullptr;
    if (!portraits)
        return {};
    return isHuman ? portraits->HumanplayerSprite : portraits->BotSprite;
}
