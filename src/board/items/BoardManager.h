/*
 * Turns a board identifier and a game into the skin to draw. ItemResolver finds the item, from the
 * inventory or the debug list, and this class then picks that item's skin for the game.
 */
#pragma once

#include "board/items/ItemResolver.h"
#include "board/items/TileData.h"
#include "foundation/match/MatchEnums.h"

#include <QQmlListProperty>

/// Knows which board is equipped, and finds a board's skin.
class BoardManager : public SingletonBehaviour<BoardManager>, private ItemResolver<TileDataHolder> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TileDataHolder* defaultTileDataHolder MEMBER defaultItem)
    Q_PROPERTY(bool isDebug MEMBER isDebug)
    Q_PROPERTY(QQmlListProperty<TileDataHolder> allBoard READ AllBoard)
public:
    BoardManager() : ItemResolver("Board") {}

    QString GetCurrentEquippedId() const { return EquippedId(); }

    TileData* GetTemplateWithId(const QString& boardId, EGameName gameName) const {
        TileData* skin = SkinOf(Resolve(boardId), gameName);
        // Two fallbacks apply: Resolve replaces an unknown item, and this line replaces a known
        // one that has no skin for the game. The result is still null when the default has none
        // either.
        return skin ? skin : SkinOf(defaultItem, gameName);
    }

    /// Chooses among the debug boards.
    void ChangeDice(int index) { debugChoice = index; }

private:
    static TileData* SkinOf(const TileDataHolder* holder, EGameName gameName) {
        if (!holder)
            return nullptr;
        // Only SnakeClassic is singled out; any other game gets the Ludo skin.
        if (gameName == EGameName::SnakeClassic)
            return holder->snakeTileData;
        return holder->ludoTileData;
    }

    QQmlListProperty<TileDataHolder> AllBoard() { return {this, &debugItems}; }
};
