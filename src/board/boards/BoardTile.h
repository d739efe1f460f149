#pragma once

#include "engine/scene/SceneComponent.h"

#include <QColor>
#include <QUrl>

class GameBoard;

/// A numbered cell of the classic board. It looks pressed while a pawn stands on it.
class BoardTile : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int boardIndex MEMBER boardIndex NOTIFY initialized)
    Q_PROPERTY(QColor textColor MEMBER _textColor NOTIFY initialized)
    Q_PROPERTY(QUrl sprite READ Sprite NOTIFY spriteChanged)
public:
    /// Odd numbers are written in `defaultColor`, even ones in `darkColor`.
    void Init(int index, const QUrl& normal, const QUrl& pressed, const QColor& defaultColor, const QColor& darkColor);

    void ChangeTile(bool pressed);
    void OnBoardTileUpdated(int index, const GameBoard* gameBoard);
    /// Flashes under a pawn that walks over it.
    void UpdateBoardTile(int index, const GameBoard* gameBoard);

    QUrl Sprite() const { return _isPressed ? _pressedTile : _normalTile; }

signals:
    void initialized();
    void spriteChanged();

private:
    int boardIndex = 0;
    QUrl _normalTile;
    QUrl _pressedTile;
    QColor _textColor;
    bool _isPressed = false;
};
