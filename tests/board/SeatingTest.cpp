/*
 * Plays whole matches on a real board and checks who sits where, how finishers are ranked, and
 * what survives in a saved game. A test describes a match, hands it to Start, then drives it
 * through Turns, Seat and Pawn. Saved state lives in Preferences and in static records rather than
 * in the scene, so a second Start within one test can pick up what the first left behind. Several
 * tests depend on exactly that, which makes the order of their Start calls part of the check.
 */
#include "TestMatch.h"

#include "board/saves/GameStateSaver.h"
#include "board/saves/LocalWinLoseData.h"
#include "board/setup/PlayerRankSystem.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/storage/Preferences.h"

using testing::ElementsAre;

namespace {

class Seating : public TestMatch {
protected:
    /// Each seat as its colour's initial and its type's: "RH GE YB BE".
    static QString LineUp() {
        QStringList seats;
        for (const APlayer* seat : GameMaster::GetInstance()->GetAllInitializePlayers())
            seats << EnumName(seat->GetInfo().playerColor).left(1) + EnumName(seat->GetInfo().playerType).left(1);
        return seats.join(' ');
    }

    static QList<int> Indices(const PlayerList& players) {
        QList<int> indices;
        for (const APlayer* seat : players)
            indices << seat->turnIndex;
        return indices;
    }
};

using SavedGames = Seating;

} // namespace

TEST_F(Seating, SeatsGetTheirTypesAndFourDifferentColours) {
    using enum EPlayerColor;
    // In the expected strings E marks an unfilled seat, so two players against the computer are
    // seats 0 and 2. In the Ludo rows the colours keep the cycle red, green, yellow, blue,
    // whatever is chosen: green first gives "G Y B R", and a second person who picks blue sits on
    // seat 3. In the last row yellow moves to seat 1 instead.
    const std::tuple<EGameMode, EGameName, int, EPlayerColor, EPlayerColor, const char*> cases[] = {
        {EGameMode::Cpu, EGameName::SnakeClassic, 2, Red, Green, "RH GE YB BE"},
        {EGameMode::Cpu, EGameName::SnakeClassic, 3, Red, Red, "RH BE YB GB"},
        {EGameMode::Cpu, EGameName::Ludo, 4, Green, Green, "GH YB BB RB"},
        {EGameMode::Local, EGameName::Ludo, 2, Red, Blue, "RH GE YE BH"},
        {EGameMode::Local, EGameName::SnakeClassic, 2, Unselected, Yellow, "RH YH BE GE"},
    };
    for (const auto& [mode, game, players, first, second, lineUp] : cases) {
        PlayerData match(2, players, mode, game);
        match.playerInfos[0].playerColor = first;
        match.playerInfos[1].playerColor = second;
        Start(match);
        EXPECT_EQ(LineUp(), lineUp);
        // The view has to agree with the model: an item for seat 2 exists exactly when that seat
        // is taken, as in the first three rows.
        EXPECT_EQ(Screen::Find("seat_2") != nullptr, Seat(2).IsSeated());
    }
}

TEST_F(Seating, AMatchWithoutPlayersGoesBackToTheMenu) {
    Start({2, 0, EGameMode::Local, EGameName::Ludo});
    EXPECT_TRUE(SceneLoader::quitting);
}

TEST_F(Seating, FinishersRankFirstAndATieInProgressDropsNobody) {
    Start({1, 4, EGameMode::Local, EGameName::SnakeClassic});
    const auto* ranking = FindComponent<PlayerRankSystem>();
    // Seat 2 finishes before seat 0, so sorting by seat number alone would fail. Seats 1 and 3
    // have no rank yet and follow in seat order.
    for (const auto& [seat, rank] : {std::pair{2, 1}, std::pair{0, 2}}) {
        Pawn(seat).SetCurrentBoardIndex(100);
        Seat(seat).SetGameCompleteRank(rank);
    }
    EXPECT_THAT(Indices(ranking->GetSortedRank()), ElementsAre(2, 0, 1, 3));

    // The ids given below are a to d by seat, so seat 0 is not among the room's players and is
    // expected last. The value 0.9 occurs twice, and still all four seats must come back.
    const RoomInfo room{.roomPlayers = {"d", "b", "c"}};
    for (int seat = 0; seat < seatCount; ++seat)
        Seat(seat).GetInfo().playerId = QChar('a' + seat);
    EXPECT_THAT(Indices(ranking->GetOnlineWinnerRank({{0.9f, 0.2f, 0.9f, 1}}, room)), ElementsAre(3, 2, 1, 0));
    EXPECT_THAT(Indices(ranking->GetOnlineWinnerRank({}, {})), ElementsAre(0, 1, 2, 3)) << "no values: seat order";
}

TEST_F(SavedGames, ResumeWithTheirSeatsPawnsRanksAndTurnAndAreNotCountedTwice) {
    Start({2, 3, EGameMode::Cpu, EGameName::Ludo});
    Turns().Begin(&Seat(2), 1);
    Pawn(0, 1).SetCurrentBoardIndex(30);
    Pawn(2, 0).SetCurrentBoardIndex(57);
    Pawn(2, 1).SetCurrentBoardIndex(57);
    // Both pawns of seat 2 stand on 57, the last cell, so ending this turn is what earns the seat
    // its rank of 1.
    Turns().FinishTurn({});
    Turns().Begin(&Seat(3), 4);

    // Asks for two players, yet three filled seats are expected, because the saved match of the
    // same mode and game takes precedence over the new description. Its total stays at 1 although
    // Start ran twice.
    Start({4, 2, EGameMode::Cpu, EGameName::Ludo});
    EXPECT_EQ(LineUp(), "RH GE YB BB");
    EXPECT_EQ(Pawn(0, 0).CurrentBoardIndex, -1);
    EXPECT_EQ(Pawn(0, 1).CurrentBoardIndex, 30);
    EXPECT_EQ(Seat(2).GameCompleteRank(), 1);
    EXPECT_EQ(Turns().GetTurnData()->nextIndex, 3);
    EXPECT_EQ(LocalWinLoseData::Data().totalGames, 1);

    Start(ludo);
    EXPECT_EQ(LocalWinLoseData::Data().totalGames, 1) << "Each mode has a counter of its own";
}

TEST_F(SavedGames, NothingIsSavedOnceARestartIsAnnounced) {
    Start(ludo);
    Turns().Begin(&Seat(0), 1);
    ASSERT_TRUE(GameStateSaver::IsSavePresent(EGameMode::Local, EGameName::Ludo));
    // The save has to be gone after the restart, and the turn begun next must not write it anew
    // while the old scene is still running.
    SceneLoader::Instance()->RestartGame();
    Turns().Begin(&Seat(1), 1);
    EXPECT_FALSE(GameStateSaver::IsSavePresent(EGameMode::Local, EGameName::Ludo));
}

TEST_F(SavedGames, CountAsAbsentUnlessBothRecordsAreSound) {
    // Each entry breaks one rule: the turn belongs to a seat from 0 to 3, every seat has its
    // record and its pawns, no pawn stands beyond 57, finishers are real seats, and the match
    // keeps all its player infos.
    const std::function<void(GameData&, PlayerData&)> damages[] = {
        [](GameData& save, PlayerData&) { save.index = 4; },
        [](GameData& save, PlayerData&) { save.playerData.removeLast(); },
        [](GameData& save, PlayerData&) { save.playerData[1].pawnPos[0] = 58; },
        [](GameData& save, PlayerData&) { save.playerData[1].pawnPos.clear(); },
        [](GameData& save, PlayerData&) { save.gameCompletePlayers = {-1}; },
        [](GameData&, PlayerData& match) { match.playerInfos.pop_back(); },
    };
    GameData sound(4);
    sound.gameMode = ludo.gameMode;
    sound.gameName = ludo.gameName;
    for (const auto& damage : damages) {
        GameData save = sound;
        PlayerData match = ludo;
        damage(save, match);
        GameStateSaver::SaveGameState(save, match);
        EXPECT_FALSE(GameStateSaver::IsSavePresent(ludo.gameMode, ludo.gameName));
    }

    // The undamaged pair must be accepted, otherwise the refusals above would prove nothing.
    GameStateSaver::SaveGameState(sound, ludo);
    EXPECT_TRUE(GameStateSaver::IsSavePresent(ludo.gameMode, ludo.gameName));
    // Cuts the match record down to broken JSON and leaves the game record intact, so one bad half
    // is enough for a refusal.
    Preferences::SetString("PlayerDataSaveLocalLudo", "{");
    EXPECT_FALSE(GameStateSaver::IsSavePresent(ludo.gameMode, ludo.gameName));
}
