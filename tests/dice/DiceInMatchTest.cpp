/*
 * Plays the die inside a small match: where it appears, which look it has, whom the hand invites,
 * and which values reach the move rules. Start registers the substitute rules and publishes the
 * match before it loads the scene, in which both seat templates share one bare seat. After that a
 * test gives a turn to a seat, taps the die and lets time pass, and Rolled tells what the rules
 * were handed. Preferences, the developer flag and similar conditions are set before Start, so
 * that they already hold while the match is being built.
 */
#include "TestMatch.h"
#include "board/setup/GameMaster.h"
#include "board/turns/MoveValidatorProvider.h"
#include "dice/die/DieTemplate.h"
#include "economy/inventory/InventoryItemsManager.h"
#include "engine/core/Random.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/PlayerDataHandler.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"
#include "support/TestScene.h"

using namespace testing;

namespace {

/// A match of two. Against the computer the second seat is 2, otherwise 1.
class DiceInMatch : public Test {
protected:
    void Start(EGameMode mode) {
        qmlRegisterType<BareBoard>("Bare", 1, 0, "BareBoard");
        qmlRegisterType<BareSeat>("Bare", 1, 0, "BareSeat");
        // Local and computer matches and online ones do not share a rule set, so the substitutes
        // are registered for both.
        for (ERuleSet rules : {ERuleSet::Snakes, ERuleSet::OnlineSnakes}) {
            TurnHandlerProvider::Variants::Register<HandedTurns>(rules);
            MoveValidatorProvider::Variants::Register<RollsOnly>(rules);
        }
        PlayerDataHandler::SetPlayerData(std::make_shared<PlayerData>(1, 2, mode, EGameName::SnakeClassic));
        LoadTestScene(R"(
            import Pexaro.Board
            import Pexaro.Dice
            import Bare
            Item {
                anchors.fill: parent
                Component {
                    id: seat
                    WorldObject {
                        BareSeat {}
                        PawnPositionProvider { diceSpawnPos: spot }
                        WorldObject { id: spot; localPosition: Qt.vector3d(0, 1, 0) }
                    }
                }
                DiceItem { objectName: "golden.dice"; die: "GoldenDie" }
                WorldCamera { anchors.fill: parent; BareBoard {} }
                PlayerProvider { humanAPlayerTemplate: seat; botTemplate: seat; newtworkAPlayerTemplate: seat }
                TurnHandlerProvider {}
                MoveValidatorProvider {}
                Dice { SnakesDiceChooser {} }
                GameMaster {}
            })",
                      3);
        Advance(0.1);
    }

    static APlayer* Seat(int index) { return GameMaster::GetInstance()->GetAllInitializePlayers().at(index); }
    static void GiveTurn(int index) { static_cast<HandedTurns*>(TurnHandlerProvider::Current())->Give(Seat(index)); }
    static QList<int> Rolled() { return static_cast<RollsOnly*>(MoveValidatorProvider::Current())->rolled; }
    static WorldObject* ShownDie() { return qobject_cast<WorldObject*>(Screen::Find("die")); }
    // Compares scene positions, which also works for items with different parents. Both the hand
    // and the die must be on screen, as neither pointer is checked.
    static bool HandIsLeftOfDie() {
        return Screen::Find("dieHand")->mapToScene({1, 0}).x() < ShownDie()->mapToScene({}).x();
    }
};

} // namespace

TEST_F(DiceInMatch, SeatsShareADieOfTheSameItemAndAnUnknownItemIsTheDefaultDie) {
    Start(EGameMode::Local);
    // No die exists until a seat gets the first turn.
    EXPECT_FALSE(ShownDie());
    GiveTurn(0);
    WorldObject* shared = ShownDie();
    EXPECT_EQ(shared->Position(), QVector3D(-3, -4, 0));
    GiveTurn(1);
    // The same object moves from x -3 to x 3 rather than being made again, as both seats use the
    // same item.
    EXPECT_EQ(ShownDie(), shared);
    EXPECT_EQ(shared->Position(), QVector3D(3, -4, 0));

    InventoryItemsManager::Instance()->AllInventoryItems["golden.dice"] = Named<DieTemplate>("golden.dice");
    // The second id has no entry among the inventory items, so it must fall back to the plain look
    // instead of leaving the seat without a die.
    for (const auto& [item, look] : {std::pair{"golden.dice", "GoldenDie"}, {"lost.dice", "PlainDie"}}) {
        Seat(0)->GetInfo().InventoryID.diceId = item;
        GiveTurn(0);
        // QML appends a generated suffix to the class names of its types, so only the beginning
        // can be compared.
        EXPECT_THAT(ShownDie()->metaObject()->className(), StartsWith(look));
        // The previous die has to go when the look changes; two would be found if it were merely
        // covered.
        EXPECT_THAT(FindComponents<NewDice>(), SizeIs(1));
    }
    GameManager::CompleteGame();
    EXPECT_FALSE(ShownDie());
}

TEST_F(DiceInMatch, ATapRollsTheValueThatTheChooserReadFromTheBoard) {
    Start(EGameMode::Cpu);
    // The pawn and the scripted draws are in place before the turn begins. From 12, a roll of 5
    // leads to 17, where the ladder starts.
    Seat(0)->allPawns[0]->SetCurrentBoardIndex(12);
    Random::Script({0.99f, 0.99f});
    GiveTurn(0);
    Tap("die");
    // The hand must vanish with the tap itself, before the roll has had any time to run.
    EXPECT_FALSE(Screen::Find("dieHand"));
    Advance(1);
    EXPECT_THAT(Rolled(), ElementsAre(5)) << "a first game leads the player to the ladder";
}

TEST_F(DiceInMatch, TheHandInvitesOnlyAHumanAndNotDuringAPause) {
    Start(EGameMode::Cpu);
    // Seat 0 is the human and seat 2 the computer. Resuming must restore the hand for the first
    // and must not bring one up for the second.
    for (int seat : {0, 2}) {
        GiveTurn(seat);
        EXPECT_EQ(Screen::Find("dieHand") != nullptr, seat == 0);
        GameManager::PauseGame();
        EXPECT_FALSE(Screen::Find("dieHand"));
        GameManager::ResumeGame();
        EXPECT_EQ(Screen::Find("dieHand") != nullptr, seat == 0);
    }
}

TEST_F(DiceInMatch, TheHandComesFromTheMiddleOfTheScreen) {
    Start(EGameMode::Local);
    GiveTurn(0);
    Advance(0.1); // The die, made for the first turn, starts facing its seat.
    // Seat 0 has its die at x -3 and seat 1 at x 3, so a hand coming from the middle is to the
    // right of the first and to the left of the second.
    EXPECT_FALSE(HandIsLeftOfDie());
    GiveTurn(1);
    EXPECT_TRUE(HandIsLeftOfDie());
    GiveTurn(0);
    EXPECT_FALSE(HandIsLeftOfDie());
}

TEST_F(DiceInMatch, OnlineOnlyTheOwnSeatIsInvitedAndNobodyCanDictateAValue) {
    // Developer mode is on so that the missing tools below are due to the online match and not to
    // the flag.
    ASSERT_TRUE(Platform::Start({.dataFolder = Platform::DataFolder(), .developer = true}));
    Start(EGameMode::Online);
    GiveTurn(1);
    EXPECT_FALSE(Screen::Find("dieHand"));
    GiveTurn(0);
    EXPECT_TRUE(Screen::Find("dieHand"));
    EXPECT_FALSE(Screen::Find("debugRoll_6"));
    EXPECT_FALSE(Screen::Find("favourSlider_0"));
}

TEST_F(DiceInMatch, AgainstTheComputerSeatsAreFavouredAndTheGameCountsOnce) {
    // Stored before Start, so the match is built as that of a player with one game behind him;
    // completing it makes the count 2.
    Preferences::SetInt("GameCount", 1);
    Start(EGameMode::Cpu);
    EXPECT_FLOAT_EQ(Seat(0)->GetGapFavour(), 6);
    EXPECT_FLOAT_EQ(Seat(2)->GetRankFavour(), -0.6f);
    EXPECT_FALSE(Screen::Find("favourSlider_0"));
    EXPECT_FALSE(Screen::Find("debugRoll_6"));
    GameManager::CompleteGame();
    EXPECT_EQ(Preferences::GetInt("GameCount"), 2);
}

TEST_F(DiceInMatch, AmongPeopleNobodyIsFavouredAndNoGameIsCounted) {
    Start(EGameMode::Local);
    EXPECT_EQ(Seat(0)->GetGapFavour(), 0);
    GameManager::CompleteGame();
    // The key must not even be created, which a comparison with 0 could not tell.
    EXPECT_FALSE(Preferences::HasKey("GameCount"));
}

TEST_F(DiceInMatch, ADeveloperDictatesOneRollATurnAndMovesTheFavour) {
    ASSERT_TRUE(Platform::Start({.dataFolder = Platform::DataFolder(), .developer = true}));
    Start(EGameMode::Cpu);
    GiveTurn(0);
    Tap("debugRoll_100");
    Advance(1);
    // The second tap falls into the same turn and must have no effect, so the rules see 100 alone.
    Tap("debugRoll_2");
    Advance(1);
    EXPECT_THAT(Rolled(), ElementsAre(100));

    // Makes sure that the favour starts well away from 0; otherwise the tap on the slider could
    // pass without moving anything.
    ASSERT_GT(Seat(0)->GetGapFavour(), 1);
    Tap("favourSlider_0");
    EXPECT_NEAR(Seat(0)->GetGapFavour(), 0, 0.5);
}
