/*
 * Holds one pawn's pictures as set from QML and picks one by colour.
 */
#pragma once

#include "foundation/match/MatchEnums.h"

#include <QUrl>

/// A pawn's picture in each colour.
class PawnData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl redPawnSprite MEMBER RedPawnSprite)
    Q_PROPERTY(QUrl greenPawnSprite MEMBER GreenPawnSprite)
    Q_PROPERTY(QUrl yellowPawnSprite MEMBER YellowPawnSprite)
    Q_PROPERTY(QUrl bluePawnSprite MEMBER BluePawnSprite)
    Q_PROPERTY(QUrl defaultSprite MEMBER DefaultSprite)
public:
    QUrl GetPawnSprite(EPlayerColor color) const {
        // The colour's number is the index, so this order has to match the values of EPlayerColor.
        // A number outside 0 to 3 gives DefaultSprite.
        return QList{RedPawnSprite, GreenPawnSprite, YellowPawnSprite, BluePawnSprite}.value(static_cast<int>(color),
                                                                                             DefaultSprite);
    }

    QUrl RedPawnSprite;
    QUrl GreenPawnSprite;
    QUrl YellowPawnSprite;
    QUrl BluePawnSprite;
    QUrl DefaultSprite;
};
