/*
 * Plays a classic snakes match as an online client, with the test sending what the server would
 * send. Join seats the players, opens the board and marks the connection and room as active; after
 * that a test sends turns, rolls, moves or snapshots and reads the pawns, the turn's state and the
 * moves reported back. Server seats and screen seats differ: the player is server seat 1 but
 * always screen seat 0, with the others following in order. Signals carry server seats, while
 * Indices and Seat take screen seats.
 */
#include "PlayedMatch.h"
#include "foundation/dialogs/DialougeManager.h"
#include "match/online/NetworkIndexProvider.h"
#include "match/online/OnlineMoveValidator.h"
#include "online/ProfileInfoHolder.h"
#include "online/socket/TurnLogger.h"

using enum EInteractionState;
using testing::ElementsAre;

namespace {

/// The classic scene in an online match whose server is the test. The player has server seat 1 of 2.
class OnlineTurns : public PlayedMatch {
protected:
    static constexpr int opponent = 0, own = 1;

    /// The connection and the room are the test's, and end with it.
    ~OnlineTurns() override {
        GameManager::SetLoggedInToGameplayServer(false);
        MultiplayerStatus::SetIsInRoom(false);
    }

    /// A third player has server seat 2.
    void Join(const Positions& positions, int players = 2) {
        // The position in this list is the server seat, so the player has to stay second; cutting
        // it to two leaves the third name out.
        room->roomPlayers = QStringList{"other", ProfileInfoHolder::GetPlayerId(), "third"}.first(players);
        // The mapping from server seats to screen seats has to be known before the board opens.
        NetworkIndexProvider::GetInstance()->CalculatePlayersIndex(*room);
        PlayerData match = Humans(EGameName::SnakeClassic, players);
        match.gameMode = EGameMode::Online;
        Open(match, positions);
        Advance(1);
        DialougeManager::CloseDialog(); // This device has no network, and says so.
        Advance(1);
        // Switched on only when the board is open and the notice about the network has been
        // closed.
        GameManager::SetLoggedInToGameplayServer(true);
        MultiplayerStatus::SetIsInRoom(true);
        // Each reported move is kept, so a test can tell a move that was reported twice from one
        // reported once.
        QObject::connect(Server(), &SocketHandler::onPawnMoveSendToServer, Server(),
                         [this](const PawnMovedData& move) { reportedPawns.append(move.pawnIndex); });
    }

    static SocketHandler* Server() { return SocketHandler::GetInstance(); }

    /// How often the player has been offered to undo a roll.
    const int& CountRerollWindows() {
        // Adds 1 when the offer opens and 0 when it closes. The caller gets a reference and so
        // sees the count grow, but has to ask once the match is open, because the connection is
        // made to the current validator.
        QObject::connect(OnlineMoveValidator::Current(), &OnlineMoveValidator::OnDiceRerollAvaialble, Server(),
                         [this](bool open) { rerollWindows += open; });
        return rerollWindows;
    }
    static EInteractionState State() { return Seat(0).GetCurrentInteractionState(); }

    static void StartTurn(int seat, int dice) {
        emit Server()->TurnStartEvent({.index = seat, .dice = dice, .time = 15, .maxTime = 15, .reRollDice = {}});
    }

    static void Move(int seat, int pawn, int from, int dice) {
        emit Server()->pawnMoveEvent({.pawnIndex = pawn, .dice = dice, .pawnBoardIndex = from, .index = seat});
        // Covers the walk and what follows from it, such as a snake or a captured pawn's way home.
        Advance(6);
    }

    const std::shared_ptr<RoomInfo> room = std::make_shared<RoomInfo>();
    QList<int> reportedPawns;
    int rerollWindows = 0;
};

TEST_F(OnlineTurns, AnIdlePlayersDieIsRolledAndThenTheFirstPawnMoved) {
    Join({{10, 20}});
    // Nobody touches the screen in this turn of 15 seconds. At 4.8 the die is still waiting, by
    // 11.8 it has been rolled, and by 13.8 the first pawn has gone from 10 to 12.
    StartTurn(own, 2);
    Advance(4.8);
    EXPECT_EQ(State(), RollDice);
    Advance(7);
    EXPECT_EQ(State(), InteractPawn);
    Advance(2);
    EXPECT_THAT(Indices(0), ElementsAre(12, 20));
    EXPECT_THAT(reportedPawns, ElementsAre(0));
}

TEST_F(OnlineTurns, TheServersMovesAreTrustedButPlayedOnlyOnce) {
    Join({{5, 20}, {22, 40}});
    StartTurn(opponent, 3);
    // 22 + 3 is 25, where a snake leads down to 5 and onto the player's pawn.
    Move(opponent, 0, 22, 3);
    EXPECT_THAT(Indices(1), ElementsAre(5, 40)) << "down the snake";
    EXPECT_THAT(Indices(0), ElementsAre(-1, 20)) << "captured";
    // The same message again. Played twice, it would set the pawn walking from 22 once more.
    Move(opponent, 0, 22, 3);
    EXPECT_THAT(Indices(1), ElementsAre(5, 40)) << "already applied";
    // This pawn stands on 40 here, but the server says 50, so it ends on 53 and not on 43.
    Move(opponent, 1, 50, 3);
    EXPECT_THAT(Indices(1), ElementsAre(5, 53)) << "from where the server says";

    // One value is impossible in each of these four: the seat, the pawn, the die and the cell.
    Move(7, 0, 5, 1);
    Move(opponent, 2, 5, 1);
    Move(opponent, 0, 5, 9);
    Move(opponent, 0, 500, 1);
    EXPECT_THAT(Indices(1), ElementsAre(5, 53)) << "nonsense";
}

/// Seconds from the tap on a pawn to a snapshot that shows the choice still open: before the move has been reported,
/// or after, when the snapshot crosses the report on its way.
class SnapshotAfterATap : public OnlineTurns, public testing::WithParamInterface<double> {};

TEST_P(SnapshotAfterATap, TheTappedPawnWalksAgainWithTheServersTimeAndIsReportedOnce) {
    Join({{10, 20}});
    StartTurn(own, 4);
    Advance(0.5);
    Tap("die");
    ASSERT_TRUE(AdvanceUntil([] { return State() == InteractPawn; }, 3));
    Tap("pawn_0_0");
    Advance(GetParam());

    GameData snapshot(2);
    // The snapshot still has the pawn on its old cell, 10, so the walk that the tap began has to
    // start over from there.
    snapshot.playerData[own].pawnPos = {10, 20};
    snapshot.room = room;
    snapshot.index = own;
    snapshot.dice = 4;
    snapshot.time = 9;
    snapshot.maxTime = 15;
    snapshot.interactionState = EOnlineInteractionState::PawnInteract;
    emit Server()->reconnectionSuccessEvent(snapshot);
    // One second is taken off the 9 that the snapshot gives.
    EXPECT_FLOAT_EQ(OnlineTurnHandler::Current()->GetTurnData()->time, 8);

    Advance(3);
    Tap("pawn_0_1"); // Too late: the pawn that was chosen is on its way again.
    Advance(2);
    // 10 + 4, walked once in the end, although the move was begun twice.
    EXPECT_THAT(Indices(0), ElementsAre(14, 20));
    EXPECT_THAT(reportedPawns, ElementsAre(0));
}

INSTANTIATE_TEST_SUITE_P(OnlineTurns, SnapshotAfterATap, testing::Values(0.3, 0.7));

TEST_F(OnlineTurns, ARollThatTheTurnFinishOvertakesMovesNothing) {
    Join({{10, -1}});
    StartTurn(own, 2);
    Advance(0.5);
    Tap("die");
    // The roll is under way at this point: the die has been tapped, but no pawn can be chosen yet.
    ASSERT_EQ(State(), NotActive);
    emit Server()->TurnFinishEvent({own});
    // Had the roll survived the end of the turn, the pawn would be on 12 by now.
    Advance(10);
    EXPECT_THAT(Indices(0), ElementsAre(10, -1));
    EXPECT_TRUE(reportedPawns.isEmpty());
}

TEST_F(OnlineTurns, ARequestToRollForAnotherSeatCountsOnlyInTheTurnBeingPlayed) {
    Join({{10, 20}});
    StartTurn(opponent, 2);
    const auto dice = [] { return OnlineTurnHandler::Current()->GetTurnData()->Dice(); };
    emit Server()->botDiceRollRequested({.index = opponent, .dice = 5, .actionIndex = 7});
    EXPECT_EQ(dice(), 2) << "for another turn";
    // StartTurn gives no action index, and 0 is the one that fits the turn it starts; the 7 above
    // belongs to another.
    emit Server()->botDiceRollRequested({.index = opponent, .dice = 5, .actionIndex = 0});
    EXPECT_EQ(dice(), 5);

    StartTurn(own, 3);
    emit Server()->botDiceRollRequested({.index = own, .dice = 6, .actionIndex = 0});
    EXPECT_EQ(dice(), 3) << "the player's own turn";
}

TEST_F(OnlineTurns, ASeatWithoutAPlayerTakesTheOneThatTheServerSeatsThere) {
    // The player has server seat 1 of 3: the next seats on the screen are server seats 2 and 0.
    room->roomName = "1";
    room->roomPlayers = QStringList{"first", ProfileInfoHolder::GetPlayerId(), "third"};
    MultiplayerStatus::SetCurrentRoomInfo(room);
    NetworkIndexProvider::GetInstance()->CalculatePlayersIndex(*room);
    PlayerData match = Humans(EGameName::SnakeClassic, 3);
    match.gameMode = EGameMode::Online;
    // Without ids in the record, those checked below can come only from the room: screen seat 1 is
    // server seat (1 + 1) % 3 = 2, and screen seat 2 is (1 + 2) % 3 = 0.
    for (PlayerInfo& seat : match.playerInfos)
        seat.playerId.clear();
    Open(match);
    Advance(2);
    EXPECT_EQ(Seat(1).GetInfo().playerId, "third");
    EXPECT_EQ(Seat(2).GetInfo().playerId, "first");
}

TEST_F(OnlineTurns, TheTurnLogShowsWhatTheDieRollsBesideWhatTheServerSaid) {
    ASSERT_TRUE(Platform::Start({.dataFolder = Platform::DataFolder(), .developer = true})); // It is for developers.
    Join({{10, 20}});
    const auto shown = [] { return FindComponent<TurnLogger>()->property("diceText").toString(); };
    StartTurn(opponent, 5);
    emit Server()->diceRolledEvent({.index = opponent, .dice = 5});
    // The opponent's die takes a while to show its value, so the text is awaited here; after the
    // player's own tap it is there at once.
    ASSERT_TRUE(AdvanceUntil([&] { return shown().startsWith("Dice : 5 , 5  and"); }, 3)) << shown().toStdString();

    StartTurn(own, 4);
    Advance(0.5);
    Tap("die");
    EXPECT_TRUE(shown().startsWith("Dice : 4 , 4  and")) << shown().toStdString();
}

TEST_F(OnlineTurns, WithoutThePricesOfTheServerNoRollMayBeUndone) {
    Join({{10, 20}});
    EXPECT_FALSE(MultiplayerStatus::RerollActive);
    const int& windows = CountRerollWindows();
    StartTurn(own, 4);
    Advance(0.5);
    Tap("die");
    ASSERT_TRUE(AdvanceUntil([] { return State() == InteractPawn; }, 3));
    EXPECT_EQ(windows, 0);
}

TEST_F(OnlineTurns, OnlyARollOfThePlayersOwnMayBeUndone) {
    // Set before the match opens. Without these prices rolls cannot be undone, as the test above
    // shows.
    MultiplayerStatus::SetServerConstant({.RerollPrice = {5, 10}});
    Join({{10, 20}});
    ASSERT_TRUE(MultiplayerStatus::RerollActive);
    const int& windows = CountRerollWindows();

    StartTurn(own, 4);
    Advance(0.5);
    Tap("die");
    ASSERT_TRUE(AdvanceUntil([&] { return windows == 1; }, 3)) << "a tapped roll may be undone";
    EXPECT_TRUE(MultiplayerStatus::diceDataSendPending);
    // Ends the turn with the offer still open and no pawn chosen, so the next turn starts with the
    // count at 1.
    emit Server()->TurnFinishEvent({own});
    Advance(1);

    StartTurn(own, 3);
    Advance(0.5);
    // The server's roll comes without a tap on the die. The pawn can then be chosen as usual, and
    // 20 + 3 makes 23.
    emit Server()->diceRolledEvent({.index = own, .dice = 3});
    ASSERT_TRUE(AdvanceUntil([] { return State() == InteractPawn; }, 3));
    Advance(3);
    EXPECT_EQ(windows, 1) << "the server rolled for the player, who cannot buy another value";
    EXPECT_FALSE(MultiplayerStatus::diceDataSendPending) << "nor is the server told what it said itself";
    Tap("pawn_0_1");
    Advance(3);
    EXPECT_THAT(Indices(0), ElementsAre(10, 23));
}

TEST_F(OnlineTurns, EveryPawnThatAMoveCapturesIsUnhappyOnceItIsHome) {
    Join({{12, 20}, {12, 30}, {10, 40}}, 3); // By the seats on the screen: the opponent sits third.
    StartTurn(opponent, 2);
    // Server seat 0 is the third on the screen. Its pawn goes from 10 to 12, where the first two
    // seats have a pawn each, and both must show the face, not just the first one hit.
    emit Server()->pawnMoveEvent({.pawnIndex = 0, .dice = 2, .pawnBoardIndex = 10, .index = opponent});
    EXPECT_TRUE(AdvanceUntil([] { return Moods().count("unhappy") == 2; }, 6));
    EXPECT_THAT(Indices(0), ElementsAre(-1, 20));
    EXPECT_THAT(Indices(1), ElementsAre(-1, 30));
}

} // namespace
