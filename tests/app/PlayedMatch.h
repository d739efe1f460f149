#pragma once

#include "app/PexaroApp.h"
#include "board/setup/GameMaster.h"
#include "board/turns/TurnHandlerProvider.h"
#include "dice/choosers/DiceChooser.h"
#include "foundation/match/PlayerDataHandler.h"
#include "support/TestScene.h"

#include <QQueue>

/// Gives the values that a test has lined up, then ones.
class LoadedDice : public DiceChooser {
public:
    int GetDice(APlayer&) override { return rolls.isEmpty() ? 1 : rolls.dequeue(); }

    QQueue<int> rolls;
};

/// The app's own game scenes, with loaded dice and pawns that the test puts where it wants them.
class PlayedMatch : public testing::Test {
protected:
    using Positions = QList<QList<int>>; ///< By seat, then by pawn.

    void SetUp() override {
        PexaroApp::Boot();
        ASSERT_TRUE(AdvanceUntil([] { return Screen::Find("guestLogin") && !Screen::Find("transition"); }));
        // Older than any scene's chooser, so it is the one that the die finds.
        _dice = AddComponent<LoadedDice>(NewSceneObject("dice", SceneManager::PersistentRoot()));
    }

    static PlayerData Humans(EGameName game, int players, int pawns = 2) {
        PlayerData match(pawns, players, EGameMode::Local, game);
        for (int seat = 0; seat < seatCount; ++seat) {
            match.playerInfos[seat].playerName = QString(QChar('A' + seat));
            match.playerInfos[seat].playerColor = EPlayerColor(seat);
            match.playerInfos[seat].playerType = seat < players ? EPlayerType::Human : EPlayerType::Empty;
        }
        return match;
    }

    /// Returns before the first turn.
    void Open(const PlayerData& match, const Positions& positions = {}) {
        PlayerDataHandler::SetPlayerData(std::make_shared<PlayerData>(match));
        SceneManager::LoadScene(int(match.gameName));
        Advance(0.1);
        for (int seat = 0; seat < positions.size(); ++seat) {
            for (int number = 0; number < positions[seat].size(); ++number)
                Pawn(seat, number).SetCurrentBoardIndex(positions[seat][number]);
        }
        QObject::connect(TurnHandlerProvider::Current(), &ITurnHandler::TurnStartEvent,
                         [this] { turns.append(TurnHandlerProvider::Current()->GetTurnData()->index); });
    }

    void Start(const PlayerData& match, const Positions& positions, const QList<int>& rolls) {
        turns.clear();
        _dice->rolls.clear();
        _dice->rolls.append(rolls);
        Open(match, positions);
        ASSERT_TRUE(AdvanceUntil([&] { return !turns.isEmpty(); }));
        Advance(1);
    }

    /// Taps the die, and `pawn` once it is offered, and waits for the next turn or the result.
    void Play(const QString& pawn = {}) {
        const qsizetype before = turns.size();
        Tap("die");
        if (!pawn.isEmpty()) {
            Advance(5);
            ASSERT_EQ(turns.size(), before) << "There was nothing to choose";
            Tap(pawn);
        }
        ASSERT_TRUE(AdvanceUntil([&] { return turns.size() > before || Screen::Find("resultPanel"); }, 120));
        Advance(0.1);
    }

    static APlayer& Seat(int index) { return *GameMaster::GetInstance()->GetAllInitializePlayers()[index]; }
    static APawn& Pawn(int seat, int number = 0) { return *Seat(seat).allPawns[number]; }
    static QList<int> Indices(int seat) {
        QList<int> indices;
        for (const APawn* pawn : Seat(seat).allPawns)
            indices.append(pawn->CurrentBoardIndex);
        return indices;
    }
    static QString Shown(const QString& name) {
        const QQuickItem* item = Screen::Find(name);
        return item ? Screen::TextOf(item) : "(hidden)";
    }

    /// The faces that pawns show now.
    static QStringList Moods() {
        static const QStringList happy{"reaction_smile", "reaction_laugh", "reaction_cool", "reaction_starry"};
        QStringList moods;
        for (const QQuickItem* item : Screen::NamedItems()) {
            if (item->objectName().startsWith("reaction_"))
                moods.append(happy.contains(item->objectName()) ? "happy" : "unhappy");
        }
        return moods;
    }

    QList<int> turns; ///< The seat of every turn so far.

private:
    LoadedDice* _dice = nullptr;
};
