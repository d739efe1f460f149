#pragma once

#include "board/seats/ClassicPlayer.h"
#include "match/bots/ABot.h"
#include "match/bots/Strategies.h"

/// The computer at the classic board.
class SimpleBot : public ABot {
    Q_OBJECT
    QML_ELEMENT
public:
    SimpleBot() : ABot(ChooseSnakesPawn, 2) {}

    void InitializePawns(int noOfPawns, int /*totalPlayers*/) override {
        ClassicPlayer::TakePlace(*this);
        SpawnPawns(noOfPawns, EGameName::SnakeClassic);
    }
};

/// The computer on an adventure map.
class AdventureBot : public SimpleBot {
    Q_OBJECT
    QML_ELEMENT
public:
    void InitializePawns(int noOfPawns, int /*totalPlayers*/) override {
        SpawnPawns(noOfPawns, EGameName::SnakeAdventure);
    }
};

/// The computer at the Ludo board.
class LudoBot : public ABot {
    Q_OBJECT
    QML_ELEMENT
public:
    LudoBot() : ABot(ChooseLudoPawn, 0.5) {}

    void InitializePawns(int noOfPawns, int /*totalPlayers*/) override { SpawnPawns(noOfPawns, EGameName::Ludo); }
};
