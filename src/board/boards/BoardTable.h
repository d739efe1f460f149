#pragma once

#include "foundation/match/MatchEnums.h"

#include <QVariantMap>

/// The table of safe cells, snakes, ladders and jumps that the game shares with the server.
class BoardTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    Q_INVOKABLE static QVariantMap Of(GameNames::EGameName game);
};
