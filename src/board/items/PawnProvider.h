#pragma once

#include "foundation/match/MatchEnums.h"

#include <QQmlComponent>

/// A pawn item: a template for each game. Its object name is the item's identifier.
class PawnProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* snakesPawn MEMBER snakesPawn)
    Q_PROPERTY(QQmlComponent* ludoPawn MEMBER ludoPawn)
public:
    /// Null for the adventure, whose pawns are characters.
    QQmlComponent* GetPawnByGameName(EGameName gameName) const {
        return gameName == EGameName::SnakeClassic ? snakesPawn : gameName == EGameName::Ludo ? ludoPawn : nullptr;
    }

    QQmlComponent* snakesPawn = nullptr;
    QQmlComponent* ludoPawn = nullptr;
};
