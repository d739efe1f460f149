#pragma once

#include "board/boards/GameBoard.h"
#include "board/setup/GameMaster.h"
#include "board/turns/MoveValidatorProvider.h"
#include "board/turns/TurnHandlerProvider.h"
#include "foundation/match/PlayerDataHandler.h"
#include "support/TestScene.h"

/// Lets a test say whose turn it is and what was rolled.
class ManualTurns : public ITurnHandler {
public:
    // Fills in the seat, its index and the dice before the signal goes out, because listeners read
    // them through GetTurnData and GetCurrentTurnPlayer.
    void Begin(APlayer* seat, int dice) {
        _seat = seat;
        _turn->index = seat->turnIndex;
        _turn->SetDice(dice);
        emit TurnStartEvent();
    }

    void StartGame() override {}
    void StartTurn(std::shared_ptr<TurnData>) override {}
    // Ignores its argument, so a test may pass {}; only the signal matters.
    void FinishTurn(std::shared_ptr<TurnData>) override { emit TurnFinishEvent(); }
    void PopulatePlayersData(const PlayerList&) override {}
    std::shared_ptr<TurnData> GetTurnData() override { return _turn; }
    APlayer* GetCurrentTurnPlayer() const override { return _seat; }
    bool IsInteractionAvailable() const override { return true; }

private:
    // One object serves all turns, so a pointer kept from GetTurnData shows the values of the
    // latest Begin.
    std::shared_ptr<TurnData> _turn = std::make_shared<TurnData>();
    // Turns null by itself when the seat is destroyed, for instance along with its scene.
    QPointer<APlayer> _seat;
};

/// Notes the pawns that seats hand over, and moves nothing.
class RecordingRules : public IMoveValidator {
public:
    void OnInteractedWithPawn(APawn* pawn) override { chosen.append(pawn->ControlName()); }
    void OnInteractedWithDice(APlayer*) override {}
    void OnDiceRollComplete(int) override {}
    void OnPawnMoveComplete() override {}
    // The callbacks of the three checks are dropped without being called, so whatever waits for
    // them does not go on.
    void CheckForRewardingPlatform(APawn*, Callback<>) override {}
    void CheckForUnrewardingPlatform(APawn*, Callback<>) override {}
    void CheckForOpponentPawn(APawn*, Callback<int>) override {}

    QStringList chosen;
};

/// A real board with its seats and pawns, whose turns the test runs by hand.
class TestMatch : public testing::Test {
protected:
    TestMatch() {
        for (const ERuleSet rules : {ERuleSet::Snakes, ERuleSet::Ludo}) {
            TurnHandlerProvider::Variants::Register<ManualTurns>(rules);
            MoveValidatorProvider::Variants::Register<RecordingRules>(rules);
        }
        LoadTestScene(R"(import Pexaro.Board; Item { Item {
            PawnManager { defaultPawn: PawnItem { objectName: "chess.pawn" } }
            BoardManager { defaultTileDataHolder: BoardItem { objectName: "default.board" } }
        } })");
    }

    static void Start(const PlayerData& match) {
        // Must come before the scene is loaded, since its objects are set up from this data. The
        // copy keeps changes made during play away from the test's own PlayerData.
        PlayerDataHandler::SetPlayerData(std::make_shared<PlayerData>(match));
        const bool isLudo = match.gameName == EGameName::Ludo;
        const QByteArray scene = R"(import Pexaro.Board; Item {
            MatchCore {}
            WorldCamera { anchors.fill: parent; viewWidth: 16; center: Qt.vector3d(0, 2, 0); KindBoardView {} }
            KindPawnArranger {}
            PlayerProvider { humanAPlayerTemplate: KindSeatView { seat: KindPlayer {} } botTemplate: KindSeatView { seat: KindPlayer {} } }
            GameMaster {}
        })";
        // Turns each "Kind" into the prefix of the game, so KindPlayer becomes LudoPlayer or
        // ClassicPlayer. The replacement works in place and therefore needs a copy of the constant
        // text.
        LoadTestScene(QByteArray(scene).replace("Kind", isLudo ? "Ludo" : "Classic"), static_cast<int>(match.gameName));
        Advance(0.5);
    }

    static GameBoard& Board() { return *GameBoard::Instance(); }
    static ManualTurns& Turns() { return dynamic_cast<ManualTurns&>(*TurnHandlerProvider::Current()); }
    static APlayer& Seat(int index) { return *GameMaster::GetInstance()->GetAllInitializePlayers()[index]; }
    static APawn& Pawn(int seat, int number = 0) { return *Seat(seat).allPawns[number]; }

    const PlayerData classic{2, 4, EGameMode::Local, EGameName::SnakeClassic};
    const PlayerData ludo{4, 4, EGameMode::Local, EGameName::Ludo};
};
