#pragma once

#include "board/Pieces.h"
#include "engine/core/Callback.h"
#include "engine/scene/SceneComponent.h"
#include "engine/world/WorldObject.h"
#include "foundation/hubs/IBoardPiece.h"
#include "foundation/match/PlayerData.h"

#include <QColor>
#include <QQmlComponent>

class GameBoard;
class IInteractionHighlighter;

/// One playing piece. It hops along its board, keeps the board's occupancy up to date and raises the pawn events.
/// Sits on a WorldObject. The completion of a move comes once, after the final index is set, unless the move is
/// stopped or replaced.
class APawn : public SceneComponent, public IBoardPiece {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A pawn is one of its kinds")
    /// The item that is scaled to size the pawn.
    Q_PROPERTY(QQuickItem* pawnRenderer MEMBER _pawnRenderer)
    /// The mark left on each cell: a WorldObject with a `tint` and a `play()` that shows it again.
    Q_PROPERTY(QQmlComponent* rippleObject MEMBER _rippleObject)
    Q_PROPERTY(double defaultScale MEMBER _defaultScale)
    Q_PROPERTY(double startScale MEMBER _startScale)
    /// "pawn_<turn index>_<place in the seat's list>".
    Q_PROPERTY(QString controlName READ ControlName NOTIFY initialized)
    Q_PROPERTY(QColor tint READ Tint NOTIFY initialized)
public:
    virtual void Init(APlayer* ownerPlayer);
    void InitializeStartPos(QVector3D startPos);

    int GetCurrentBoardIndex() const override { return CurrentBoardIndex; }
    /// Puts the pawn on an index of its own count at once.
    virtual void SetCurrentBoardIndex(int newIndex) = 0;
    APlayer* GetOwnerPlayer() const;
    bool IsOnBoard() const { return CurrentBoardIndex >= BoardIndex::first; }
    bool IsGameComplete() const;
    /// A six brings a pawn out of home, and no pawn overshoots the finish.
    bool IsInteractable(int dice) const;
    virtual void EnableInteractableVisuals(bool value);

    /// Six steps from home enter the board instead.
    virtual void MovePawn(int stepsToMove, Callback<> moveCompleteAction = {});
    virtual void MovePawnInsideBoard(Callback<> moveCompleteAction = {});
    /// The way home of a captured pawn.
    virtual void MovePawnOutsideBoard(Callback<> moveCompleteAction = {});
    virtual void DisableMovingPawn();
    virtual void ResetPawn() = 0;

    WorldObject* Object() const { return qobject_cast<WorldObject*>(Item()); }
    void UpdatePawnVisualScale(double scale);
    void UpdateSortingOrder(int order) { Item()->setZ(order); }
    static QColor GetColorFromType(EPlayerColor color);
    QColor Tint() const;
    QString ControlName() const;
    /// Scene-wide: what is lower on the screen is drawn in front.
    static int SortingOrderAt(float y) { return 1000 - static_cast<int>(y * 50); }

    /// In the seat's own count. Change it through `SetCurrentBoardIndex`, or the board loses track of the pawn.
    int CurrentBoardIndex = BoardIndex::home;
    QPointer<APlayer> OwnerPlayer;
    QVector3D StartPos;
    bool gameCompleted = false;

signals:
    void initialized();

protected:
    virtual void InitializeBoard();
    virtual void InitializePawnVisual() = 0;

    GameBoard& Board() const;
    /// Changes the index and moves the pawn's entry in the board's occupancy with it.
    void Register(int newIndex);
    /// `Register`, with all that arriving at home, at the finish or on a safe cell brings.
    void Settle(int newIndex);
    void ResetScale();
    void LoadVisuals();
    /// Offline walks hold between steps while the game is paused.
    static bool MayStep();

    QPointer<GameBoard> gameBoard;
    RoutineHandle _pawnMoveRoutine; ///< The walk that `DisableMovingPawn` stops.

private:
    Routine Walk(int steps, Callback<> moveCompleteAction);
    Routine WalkHome(Callback<> moveCompleteAction);
    Routine Enter(Callback<> moveCompleteAction);
    Routine Hop(int direction, double seconds);
    void StopMoving();
    void LeaveCell();
    void LeaveRipple();
    QVector3D PositionOf(int localIndex) const;

    QQuickItem* _pawnRenderer = nullptr;
    QQmlComponent* _rippleObject = nullptr;
    QList<QPointer<WorldObject>> _ripples;
    QPointer<IInteractionHighlighter> _highlighter;
    double _defaultScale = 1.35;
    double _startScale = 1.35;
};
