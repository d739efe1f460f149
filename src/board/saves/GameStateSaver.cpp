/*
 * Stores each saved game as two records, the position and the match configuration, under keys that
 * share mode and game and differ in their prefix. Loading reads both and checks the position
 * against the configuration, so callers get either a usable save or nothing. Preferences are the
 * only state; no copy is held here.
 */
#include "board/saves/GameStateSaver.h"

#include "board/Pieces.h"
#include "board/boards/BoardTable.h"
#include "engine/core/Log.h"
#include "foundation/Constant.h"
#include "platform/storage/Preferences.h"

namespace {

QString Key(const char* prefix, EGameMode gameMode, EGameName gameName) {
    return prefix + EnumName(gameMode) + EnumName(gameName);
}

std::shared_ptr<PlayerData> LoadConfiguration(const char* prefix, EGameMode gameMode, EGameName gameName) {
    auto match = Json::ReadShared<PlayerData>(Preferences::GetString(Key(prefix, gameMode, gameName)));
    // The record must name the same mode and game as its key, so a configuration stored for
    // another match is not taken up.
    const bool isUsable = match && match->IsWellFormed() && match->gameMode == gameMode && match->gameName == gameName;
    return isUsable ? match : nullptr;
}

// The configuration supplies the pawn count and the board. With 4 pawns, a seat with 3 positions
// fails; a longer list passes if all its cells, the extra ones included, lie between home and the
// last cell.
bool IsInRange(const GameData& save, const PlayerData& match) {
    const auto isSeat = [](int index) { return index >= 0 && index < seatCount; };
    const auto isCell = [last = BoardTable::Of(match.gameName)["lastCell"].toInt()](int index) {
        return index >= BoardIndex::home && index <= last;
    };
    const auto fitsBoard = [&](const PawnPosData& seat) {
        return seat.pawnPos.size() >= match.noOfPawns && std::ranges::all_of(seat.pawnPos, isCell);
    };
    return save.playerData.size() == seatCount && std::ranges::all_of(save.playerData, fitsBoard) &&
           isSeat(save.index) && std::ranges::all_of(save.gameCompletePlayers, isSeat);
}

} // namespace

// Each record takes its key from its own mode and game, so both arguments must describe the same
// match for LoadGameState to find the pair.
void GameStateSaver::SaveGameState(const GameData& save, const PlayerData& playerData) {
    Preferences::SetRecord(Key(Constant::GAME_SAVE, save.gameMode, save.gameName), save);
    SavePlayerData(playerData);
}

void GameStateSaver::SavePlayerData(const PlayerData& playerData) {
    Preferences::SetRecord(Key(Constant::PLAYER_DATA_SAVE, playerData.gameMode, playerData.gameName), playerData);
}

void GameStateSaver::ClearSave(EGameMode gameMode, EGameName gameName) {
    Log::Info(QStringLiteral("Game cleared : %1 and gameName : %2").arg(EnumName(gameMode), EnumName(gameName)));
    for (const char* prefix : {Constant::GAME_SAVE, Constant::PLAYER_DATA_SAVE})
        Preferences::SetString(Key(prefix, gameMode, gameName), {});
}

bool GameStateSaver::IsSavePresent(EGameMode gameMode, EGameName gameName) {
    // Runs the full load, so a damaged save counts as absent.
    return LoadGameState(gameMode, gameName).has_value();
}

std::optional<GameData> GameStateSaver::LoadGameState(EGameMode gameMode, EGameName gameName) {
    const auto match = LoadPlayerData(gameMode, gameName);
    const auto save = Preferences::GetRecord<GameData>(Key(Constant::GAME_SAVE, gameMode, gameName));
    // The range check comes last because it dereferences both records.
    return match && save && IsInRange(*save, *match) ? save : std::nullopt;
}

std::shared_ptr<PlayerData> GameStateSaver::LoadPlayerData(EGameMode gameMode, EGameName gameName) {
    return LoadConfiguration(Constant::PLAYER_DATA_SAVE, gameMode, gameName);
}

std::shared_ptr<PlayerData> GameStateSaver::LoadPlayerPreferenceData(EGameMode gameMode, EGameName gameName) {
    return LoadConfiguration(Constant::PLAYER_PREFERENCE, gameMode, gameName);
}
