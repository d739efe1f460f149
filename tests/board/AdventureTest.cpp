/*
 * Runs the adventure map as a full scene and checks its cell numbers, rides, walks, finish and
 * choice of character, then checks stored choices, line-ups and facing without a match. The
 * fixture registers its own turns and rules before the scene loads, so a test decides when a seat
 * plays and can read which pawn was chosen. What the map reports goes into one list, so the order
 * of events is checked along with their number. The board, seat and pawn helpers work only after
 * Start, which builds the match.
 */
#include "board/TestMatch.h"
#include "board/adventure/AdventureBoard.h"
#include "board/adventure/AdventureCharacters.h"
#include "board/adventure/AdventurePawn.h"
#include "board/adventure/AdventurePawnArranger.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/hubs/GameStateEvent.h"
#include "platform/storage/Preferences.h"

using testing::ElementsAre;

namespace {

// Positions are sums of floats, so points less than a thousandth of a unit apart count as the
// same.
bool IsNear(QVector3D one, QVector3D other) {
    return one.distanceToPoint(other) < 0.001f;
}

class AdventureMap : public testing::Test {
protected:
    // The match data and the equipped pawn id are set before the second scene loads, because its
    // seats are built from them. The hub is connected half a second later, so nothing from the
    // set-up gets into the list.
    void Start(const QString& pawnId = {}) {
        TurnHandlerProvider::Variants::Register<ManualTurns>(ERuleSet::Snakes);
        MoveValidatorProvider::Variants::Register<RecordingRules>(ERuleSet::Snakes);
        LoadTestScene(R"(import Pexaro.Board; Item { Item { PawnManager { adventurePawn: CharacterPawn {} } } })");
        PlayerDataHandler::SetPlayerData(
            std::make_shared<PlayerData>(2, 2, EGameMode::Local, EGameName::SnakeAdventure));
        EquippedIds::pawnId = [=] { return pawnId; };
        LoadTestScene(R"(import Pexaro.Board; Item {
            MatchCore {}
            CharacterStore {}
            WorldCamera { anchors.fill: parent; center: board.centre; AdventureBoardView { id: board } }
            Item { id: buttons; PawnInteractPanel { pawnButtonPanel: buttons } }
            AdventurePawnArranger {}
            Component { id: seat; SeatView {
                seat: AdvPlayer { pawnInteractButtonTemplate: CharacterButton {} }
                AdventurePositionProvider {}
            } }
            PlayerProvider { humanAPlayerTemplate: seat; botTemplate: seat }
            GameMaster {}
        })",
                      5);
        Advance(0.5);

        const GameStateEvent* hub = GameStateEvent::GetInstance();
        // Makes one slot per kind of mover. The event name is copied into it, and the flag turns
        // it into "snake begins" or "snake ends".
        const auto note = [this](QString event) {
            return [this, event](SceneComponent*, bool started) { events << event + (started ? " begins" : " ends"); };
        };
        QObject::connect(hub, &GameStateEvent::onSteppedOnSnakeStart, hub, note("snake"));
        QObject::connect(hub, &GameStateEvent::onClimbedLadderStart, hub, note("climb"));
        QObject::connect(hub, &GameStateEvent::onPawnReachedHome, hub, [this] { events << "home"; });
    }

    static GameBoard& Board() { return *GameBoard::Instance(); }
    static APlayer& Seat(int index) { return *GameMaster::GetInstance()->GetAllInitializePlayers()[index]; }
    // The cast to a reference throws if the scene built another kind of pawn, so a wrong template
    // fails the test at once.
    static AdventurePawn& Pawn(int seat, int number = 0) {
        return dynamic_cast<AdventurePawn&>(*Seat(seat).allPawns[number]);
    }

    QStringList events;
};

} // namespace

TEST_F(AdventureMap, TheCellsAreNumberedOneAfterAnotherOnceTheMapHasStarted) {
    Start();
    // The numbers that the cells show, in the order of the cells; an unlabelled cell shows nothing.
    const auto shown = [] {
        QStringList numbers;
        // The siblings of cell "1" are the map's items in order. Those whose name is not a number
        // are skipped, as are cells without a child to hold a label.
        for (const QQuickItem* cell : Named("1")->parentItem()->childItems()) {
            bool isCell = false;
            cell->objectName().toInt(&isCell);
            if (isCell && !cell->childItems().isEmpty())
                numbers << cell->childItems().first()->property("text").toString();
        }
        return numbers;
    };
    QStringList all;
    for (int cell = 1; cell <= 60; ++cell)
        all << QString::number(cell);

    // Half a second after the start, the first dozen or so are numbered, and the rest still wait.
    const QStringList early = shown();
    ASSERT_EQ(early.size(), 60);
    const qsizetype numbered = early.size() - early.count("");
    EXPECT_GT(numbered, 5);
    EXPECT_LT(numbered, 20);
    // The labels so far must be the first ones without a gap: with 12 numbered, exactly "1" to
    // "12".
    EXPECT_EQ(early.mid(0, numbered), all.mid(0, numbered));

    Advance(3);
    EXPECT_EQ(shown(), all);
}

TEST_F(AdventureMap, MoversCarryACharacterToTheirEndAndReportOnce) {
    Start();
    // The number is the end cell given to the callback. A climb reports it after its end event,
    // but a snake reports it before, so the two expected lists differ in order.
    const struct {
        const PlatformData& list;
        int from, to;
        QStringList expected;
    } rides[] = {
        {Board().rewardingPlatforms, 5, 14, {"climb begins", "climb ends", "14"}},
        {Board().rewardingPlatforms, 30, 37, {"climb begins", "climb ends", "37"}},
        {Board().unRewardingPlatforms, 19, 2, {"snake begins", "2", "snake ends"}},
    };
    for (const auto& ride : rides) {
        events.clear();
        Pawn(0).SetCurrentBoardIndex(ride.from);
        ride.list.InteractAtPos(ride.from, Pawn(0).Object(),
                                {&Board(), [&](int end) { events << QString::number(end); }});
        Advance(4);
        EXPECT_EQ(events, ride.expected);
        EXPECT_TRUE(IsNear(Pawn(0).Object()->Position(), Board().GetPosFromIndex(ride.to))) << ride.from;
        EXPECT_EQ(GetComponent<APawnStateHolder>(Pawn(0).Item())->State(), PawnMovementState::Idle);
    }
}

TEST_F(AdventureMap, AWalkHoldsWhilePausedAndEndsFacingTheWayAhead) {
    Start();
    Pawn(0).SetCurrentBoardIndex(7);
    // The pause comes before any frame of the walk has run, so the pawn must still count as
    // standing on 7 three seconds later.
    GameManager::PauseGame();
    Pawn(0).MovePawn(5, {&Board(), [&] { events << "done"; }});
    Advance(3);
    EXPECT_EQ(Pawn(0).CurrentBoardIndex, 7);

    GameManager::ResumeGame();
    Advance(2);
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_EQ(Board().GetAllPawnsAtIndex(12).size(), 1);
    // The remainder brings the yaw into -180 to 180 and the absolute value joins both ends: 190
    // becomes -170, then 170, which is within the 10 degrees allowed.
    EXPECT_NEAR(std::abs(std::remainder(Pawn(0).GetPawnModel()->Yaw(), 360)), 180, 10); // The path runs left there.
}

TEST_F(AdventureMap, TheFinishCountsOnceAndOnlyWhenTheLeapHasLanded) {
    Start();
    ASSERT_EQ(Board().GetLastIndex(), 60);
    Pawn(0).SetCurrentBoardIndex(58);
    // The leap from 58 takes time, and until it lands the pawn keeps its old index. The same index
    // is set again 0.6 seconds after the first call and must not add a second "home".
    Pawn(0).SetCurrentBoardIndex(60);
    Advance(0.2);
    EXPECT_EQ(Pawn(0).CurrentBoardIndex, 58);

    Advance(0.4);
    Pawn(0).SetCurrentBoardIndex(60);
    Advance(1);
    EXPECT_THAT(events, ElementsAre("home"));
    EXPECT_TRUE(Board().GetAllPawnsAtIndex(58).isEmpty());
    // Only x and y are compared; the height at the finish is left open.
    EXPECT_EQ(Pawn(0).Object()->Position().toVector2D(), AdventureBoard::GetInstance()->GetFinalPawnPos().toVector2D());
}

TEST_F(AdventureMap, OnlyAMovableCharactersButtonChoosesIt) {
    Start();
    // Only the second pawn is put on the map. The first stays where it started, where a roll of 3
    // does not make it movable, so its button must do nothing.
    Pawn(0, 1).SetCurrentBoardIndex(10);
    dynamic_cast<ManualTurns&>(*TurnHandlerProvider::Current()).Begin(&Seat(0), 3);
    Seat(0).InitializePlayerForDiceRoll(false);
    Seat(0).GetInteractablePawns(3, true);
    Seat(0).UpdatePlayerState(EInteractionState::InteractPawn);

    Tap("pawn_0_0");
    Tap("pawn_0_1");
    EXPECT_THAT(dynamic_cast<RecordingRules&>(*MoveValidatorProvider::Current()).chosen, ElementsAre("pawn_0_1"));
}

TEST_F(AdventureMap, TheSeatsPawnItemOutranksTheStoredCharacter) {
    Start("finn.character");
    EXPECT_EQ(Named("character_0_0")->property("text").toString(), "finn.character");
}

TEST(AdventureCharacters, StoredChoicesAreLookedUpAndAShortListIsPadded) {
    // The record is stored before the store component loads, and each call loads a fresh scene, so
    // no choice carries over from the call before.
    const auto load = [](const QString& stored) {
        Preferences::SetString("KeyItemSave", stored);
        const auto* store =
            GetComponent<SelectionHandler>(LoadTestScene("import Pexaro.Board; Item { CharacterStore {} }"));
        return std::pair(store->GetCurrentSelectedItemIndex(0), store->GetCurrentSelectedItemIndex(1));
    };
    // Without a readable record the two slots fall back to 0 and 1. A single name fills the first
    // slot and leaves 1 in the second, while the unknown name "gone" gives 0 there.
    EXPECT_EQ(load("not a record"), std::pair(0, 1));
    EXPECT_EQ(load(R"({"selectedItemName":["finn.character"]})"), std::pair(2, 1));
    EXPECT_EQ(load(R"({"selectedItemName":["bolt.character","gone"]})"), std::pair(1, 0));
}

TEST(AdventureLayout, CharactersLineUpOnAFlatMapAndFormASquareOnASolidOne) {
    // The two places are 0.25 apart and the last is the cell itself, so the length of the third
    // argument does not stretch the line.
    const auto pair = AdventurePawnArranger::InLine(2, {1, 0, 0}, {3, 0, 0});
    EXPECT_THAT(pair.places, ElementsAre(QVector3D(0.75f, 0, 0), QVector3D(1, 0, 0)));
    EXPECT_EQ(pair.scale, 0.5);

    const auto crowd = AdventurePawnArranger::InLine(6, {}, {0, 1, 0});
    EXPECT_TRUE(IsNear(crowd.places.last(), {0, 0.6f, 0.06f}));
    EXPECT_EQ(crowd.scale, 0.4);

    // The places lie 0.125 to each side of the centre in x and z, and keep its height of 2. Three
    // characters leave the fourth corner empty.
    const auto three = AdventurePawnArranger::InSquare(3, {0, 2, 0});
    EXPECT_THAT(three.places, ElementsAre(QVector3D(-0.125f, 2, -0.125f), QVector3D(-0.125f, 2, 0.125f),
                                          QVector3D(0.125f, 2, -0.125f)));
    EXPECT_EQ(three.scale, 0.5);
}

TEST(AdventureLayout, FacingIsAYawOnBothKindsOfMap) {
    AdventureBoard map;
    EXPECT_NEAR(map.YawAlong({0, 1, 0}), -90, 0.01);
    EXPECT_NEAR(map.YawAlong({0, -1, 0}), 90, 0.01);
    // The flat map ignores z, so the 5 does not turn the character. No direction at all gives 0.
    EXPECT_NEAR(map.YawAlong({-1, 0, 5}), 180, 0.01);
    EXPECT_EQ(map.YawAlong({}), 0);

    // On the solid map the heading lies in x and z instead, and the climb of 7 in y is ignored.
    map.use2dMap = false;
    EXPECT_NEAR(map.YawAlong({1, 7, 0}), 90, 0.01);
    EXPECT_EQ(map.YawAlong({0, 7, 1}), 0);
}
