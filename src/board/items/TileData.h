#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// A board's skin.
class TileData : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QUrl bg MEMBER bg NOTIFY changed)
public:
    QUrl bg;

signals:
    void changed();
};

/// The skin of the classic board. Its tile pictures are picked from `allBoardSprites` by their names.
class SnakeTileData : public TileData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> allBoardSprites READ AllBoardSprites WRITE SetAllBoardSprites NOTIFY changed)
    Q_PROPERTY(QUrl tileBase MEMBER tileBase NOTIFY changed)
    Q_PROPERTY(QColor lightColor MEMBER lightColor NOTIFY changed)
    Q_PROPERTY(QColor darkColor MEMBER darkColor NOTIFY changed)
    Q_PROPERTY(QUrl boardShadow MEMBER boardShadow NOTIFY changed)
    Q_PROPERTY(QUrl snakeAndLadderVisual MEMBER snakeAndLadderVisual NOTIFY changed)
    Q_PROPERTY(QUrl boardPreviewImage MEMBER boardPreviewImage NOTIFY changed)
public:
    QList<QUrl> AllBoardSprites() const { return _allBoardSprites; }
    void SetAllBoardSprites(const QList<QUrl>& sprites);
    void UpdateSprites();

    /// Bottom left, bottom right, top right, top left.
    QList<QUrl> cornerSpriteNormal;
    QList<QUrl> cornerSpritePressed;
    /// Odd cells, then even ones.
    QUrl tile1, tile1_pressed;
    QUrl tile2, tile2_pressed;
    QUrl tileBase;
    QColor lightColor;
    QColor darkColor;
    QUrl boardShadow;
    QUrl snakeAndLadderVisual;
    QUrl boardPreviewImage;

private:
    QList<QUrl> _allBoardSprites;
};

/// The skin of the Ludo board.
class LudoTileData : public TileData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl boardSprite MEMBER boardSprite NOTIFY changed)
    /// Lies over the board; may be absent.
    Q_PROPERTY(QUrl boardGlass MEMBER boardGlass NOTIFY changed)
    Q_PROPERTY(QUrl boardPreviewSprite MEMBER boardPreviewSprite NOTIFY changed)
public:
    QUrl boardSprite;
    QUrl boardGlass;
    QUrl boardPreviewSprite;
};

/// A board item: a skin for each game. Its object name is the item's identifier.
class TileDataHolder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LudoTileData* ludoTileData MEMBER ludoTileData)
    Q_PROPERTY(SnakeTileData* snakeTileData MEMBER snakeTileData)
public:
    QPointer<LudoTileData> ludoTileData;
    QPointer<SnakeTileData> snakeTileData;
};
