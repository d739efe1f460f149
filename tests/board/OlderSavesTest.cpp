/*
 * Checks that a saved game reads back unchanged, that clearing it leaves nothing to load, and that
 * only one save version component stays in a scene.
 */
#include "board/saves/GameStateData.h"
#include "board/saves/SaveManager.h"
#include "support/TestScene.h"

TEST(OlderSaves, ARecordSurvivesItsFileUntilTheFileIsCleared) {
    EXPECT_FALSE(SaveManager::LoadData<GameStateData>("game.json"));

    GameStateData game(PlayerData(2, 2, EGameMode::Cpu, EGameName::Ludo), 2);
    game.pawnsInfos[3].pawnInfo[1].currentBoardIndex = 17;
    SaveManager::SaveData(game, "game.json");
    const auto loaded = SaveManager::LoadData<GameStateData>("game.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Json::Write(*loaded), Json::Write(game));

    // Clearing keeps the file itself, so its existence does not show that there is a game to load.
    SaveManager::Clear("game.json");
    EXPECT_TRUE(SaveManager::FileExists("game.json"));
    EXPECT_FALSE(SaveManager::LoadData<GameStateData>("game.json"));
}

TEST(OlderSaves, ASecondSaveVersionRemovesItself) {
    LoadTestScene("import Pexaro.Board; Item { SaveVersion { currrentSaveVersion: 3 } SaveVersion {} }");
    Advance(0.1);
    EXPECT_EQ(FindComponents<SaveVersion>().size(), 1);
    // The first component, with 3, must be the one that stays.
    EXPECT_EQ(SaveVersion::Instance()->currrentSaveVersion, 3);
}
