/*
 * Builds match set-ups and follows them through text, storage and the shared current match.
 * PlayerData seats players by colour and takes its item ids from the EquippedIds hooks,
 * Json::Write turns it into text, and PlayerDetailsLoader puts that text into Preferences and
 * reads it back. PlayerDataHandler holds the current match as a shared pointer, which CurrentGame
 * reads at each question and PlayerDetailsManager copies when its scene loads. The hooks and the
 * current match belong to the process, so what one test sets there stays for the next.
 */
#include "foundation/match/CurrentGame.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "platform/storage/Preferences.h"
#include "support/TestScene.h"

namespace {

// Puts each seat into one "name type colour" string, so a single list comparison checks order,
// names, types and colours together. A seat without a player has a blank name, which leaves a
// leading space: " Empty Blue".
QStringList Seats(const PlayerData& match) {
    QStringList seats;
    for (const PlayerInfo& seat : match.playerInfos)
        seats << QStringLiteral("%1 %2 %3").arg(seat.playerName, EnumName(seat.playerType), EnumName(seat.playerColor));
    return seats;
}

} // namespace

TEST(MatchConfiguration, ANewMatchSeatsItsPlayersByColourAndGivesEverySeatTheEquippedItems) {
    // The hooks have to be set before the match is built, since its seats carry the ids from then
    // on.
    EquippedIds::pawnId = [] { return QStringLiteral("pawn.gold"); };
    EquippedIds::diceId = [] { return QStringLiteral("dice.ruby"); };
    EquippedIds::frameId = [] { return QStringLiteral("frame.star"); };

    // Two pawns and three players still give four seats; the fourth keeps its colour, Blue, but is
    // Empty and has no name.
    const PlayerData match(2, 3, EGameMode::Cpu, EGameName::SnakeClassic);
    EXPECT_EQ(Seats(match),
              QStringList({"Player_1 Human Red", "Player_2 Human Green", "Player_3 Human Yellow", " Empty Blue"}));
    for (const PlayerInfo& seat : match.playerInfos)
        EXPECT_EQ(seat.InventoryID, (InventoryID{"pawn.gold", "dice.ruby", "frame.star"}));

    // The process starts with two people at Ludo, and keeps that record until another replaces it.
    const auto first = PlayerDataHandler::GetPlayerData();
    EXPECT_EQ(Seats(*first),
              QStringList({"Player_1 Human Red", "Player_2 Human Green", " Empty Yellow", " Empty Blue"}));
    EXPECT_EQ(std::tuple(first->noOfPawns, first->gameMode, first->gameName),
              std::tuple(4, EGameMode::Local, EGameName::Ludo));
    // Shared pointers compare by address, so this asks for the same record and not for an equal
    // copy.
    EXPECT_EQ(PlayerDataHandler::GetPlayerData(), first);
    // The hooks outlive the test. Left set, they would put item ids into the seats of later tests,
    // such as the one that expects empty ids in the written text.
    EquippedIds::pawnId = EquippedIds::diceId = EquippedIds::frameId = nullptr;
}

TEST(MatchConfiguration, StoredInItsOwnFormAndASeatWithoutItemsReadsBackWithEmptyOnes) {
    const PlayerData match(4, 2, EGameMode::Local, EGameName::Ludo);
    // Enums are written as numbers: Local as 2, Ludo as 4, and for the first seat Human and Red
    // both as 0.
    EXPECT_TRUE(Json::Write(match).startsWith(
        R"({"noOfPawns":4,"totalPlayer":2,"gameMode":2,"gameName":4,"playerInfos":[{"gameFinished":false,)"
        R"("playerName":"Player_1","playerId":"","playerType":0,"playerColor":0,)"
        R"("InventoryID":{"pawnId":"","diceId":"","frameId":""}},)"));
    EXPECT_TRUE(Json::Write(match).endsWith(R"(],"boardId":""})"));

    QString text = Json::Write(match);
    // QString::replace takes out every occurrence, so no seat in the stored text has its
    // InventoryID.
    text.replace(R"(,"InventoryID":{"pawnId":"","diceId":"","frameId":""})", "");
    Preferences::SetString("PlayerDetails", text);
    const auto stored = PlayerDetailsLoader::LoadPlayerDetails();
    ASSERT_TRUE(stored);
    EXPECT_EQ(Seats(*stored), Seats(match));
    EXPECT_EQ(stored->playerInfos[3].InventoryID, InventoryID());
    // Written out again, the missing ids come back as empty strings and the text equals the
    // original.
    EXPECT_EQ(Json::Write(*stored), Json::Write(match));
    // Reading the stored set-up leaves the current match alone.
    EXPECT_NE(PlayerDataHandler::GetPlayerData(), stored);
}

TEST(MatchConfiguration, SeatsSortHumansFirstAndKeepTheirOrderWithinAType) {
    PlayerData match(4, 4, EGameMode::Local, EGameName::Ludo);
    match.playerInfos[0].playerType = EPlayerType::Bot;
    match.playerInfos[1].playerType = EPlayerType::Empty;
    // Yellow and Blue are both Human. Only a stable sort promises that seats which compare equal
    // keep their order.
    std::stable_sort(match.playerInfos.begin(), match.playerInfos.end());
    EXPECT_EQ(Seats(match), QStringList({"Player_3 Human Yellow", "Player_4 Human Blue", "Player_1 Bot Red",
                                         "Player_2 Empty Green"}));
    // Player_1 has moved from index 0 to index 2, so a colour has to be looked up and cannot serve
    // as an index.
    EXPECT_EQ(PlayerData::GetPlayerInfoUsingColor(EPlayerColor::Red, match.playerInfos)->playerName, "Player_1");
    // A colour that no seat has gives an empty result, to be checked before it is dereferenced.
    EXPECT_FALSE(PlayerData::GetPlayerInfoUsingColor(EPlayerColor::Unselected, match.playerInfos));
}

TEST(MatchConfiguration, TheMenuKeepsTheSetUpItTookWhileTheMatchMovesOn) {
    const auto setUp = std::make_shared<PlayerData>(2, 2, EGameMode::Cpu, EGameName::SnakeClassic);
    // Saving does two things: it writes the text to the store and makes this very object the
    // current match.
    PlayerDetailsLoader::SavePlayerDetail(setUp);
    EXPECT_EQ(PlayerDataHandler::GetPlayerData(), setUp);
    EXPECT_EQ(Json::Write(*PlayerDetailsLoader::LoadPlayerDetails()), Json::Write(*setUp));

    LoadTestScene("import Pexaro.Foundation; Item { PlayerDetailsManager {} }", 2);
    EXPECT_EQ(PlayerDetailsManager::PlayerData(), setUp);
    // From here the two holders differ: the manager keeps the set-up it took, while CurrentGame
    // follows the new match.
    PlayerDataHandler::SetPlayerData(std::make_shared<PlayerData>(4, 4, EGameMode::Local, EGameName::Ludo));
    EXPECT_EQ(PlayerDetailsManager::PlayerData(), setUp);
    EXPECT_EQ(CurrentGame::GetCurrentGameType(), EGameName::Ludo);
    EXPECT_TRUE(CurrentGame::IsCurrentGameModeValid(EGameMode::Local, EGameName::Ludo));
    // Mode and game must both fit; Ludo is right here, but Cpu is not Local.
    EXPECT_FALSE(CurrentGame::IsCurrentGameModeValid(EGameMode::Cpu, EGameName::Ludo));
}

TEST(MatchConfiguration, ScenesAreToldApartByTheirIndex) {
    struct Case {
        int scene;
        bool isMenu, isGame, isAdventure;
    };
    for (const auto [scene, isMenu, isGame, isAdventure] :
         {Case{2, true, false, false}, Case{4, false, true, false}, Case{5, false, true, true}}) {
        LoadTestScene("import QtQuick; Item {}", scene);
        EXPECT_EQ(CurrentGame::IsThisMainMenu(), isMenu) << scene;
        EXPECT_EQ(CurrentGame::IsThisGameScene(), isGame) << scene;
        EXPECT_EQ(CurrentGame::IsThisAdventureScene(), isAdventure) << scene;
        EXPECT_EQ(CurrentGame::IsThisGameScene(EGameName::Ludo), scene == 4) << scene;
        // The overload with a number judges the index it is given and not the active scene, so its
        // answer is the same in each case.
        EXPECT_TRUE(CurrentGame::IsThisGameScene(3)) << scene;
        EXPECT_FALSE(CurrentGame::IsThisGameScene(2)) << scene;
    }
}
