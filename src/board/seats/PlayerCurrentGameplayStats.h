#pragma once

#include "board/Pieces.h"

#include <QQueue>

/// How a seat has fared in this match, and the luck that dice pipelines keep for it.
struct PlayerCurrentGameplayStats {
    void Init(const QPointer<APlayer>& owner) { player = owner; }
    void UpdateCurrentMoveData(bool pawnMoved) { totalUnmovedCount = pawnMoved ? 0 : totalUnmovedCount + 1; }
    void ResetNoMovementLuck() { playerNoMovementLuck = 30; }
    void OnSteppedOnUnrewardingPlatform(int steppedIndex) { unrewardingPlatformStepped.append(steppedIndex); }

    QPointer<APlayer> player;
    int totalUnmovedCount = 0;             ///< Checks in a row that found no movable pawn.
    QList<int> unrewardingPlatformStepped; ///< The snake heads landed on, repeats included.
    QQueue<int> previousRolledDice;
    float snakeAvoidChance = 70;
    float playerNoMovementLuck = 0;
    float rewardingPlatformLuck = 0;
    float minRewardingPlatformLuckIncreaseRate = 2;
    float maxRewardingPlatformIncreaseRate = 10;
    float luckIncreaseRate = 10;
    float luckMaxCap = 90;
    int maxSameDiceAllowedCount = 2;
    int maxSnakeStepAllowed = 2;
    int killChance = 50;
};
