#pragma once

#include "board/items/PawnData.h"
#include "engine/scene/SceneComponent.h"
#include "foundation/helpers/ClickListener.h"

#include <QQmlListProperty>

/// The portraits of the seats of an offline match.
class BoardData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl humanplayerSprite MEMBER HumanplayerSprite)
    Q_PROPERTY(QUrl botSprite MEMBER BotSprite)
public:
    QUrl HumanplayerSprite;
    QUrl BotSprite;
};

/// The sets of offline portraits. The first of its kind stays; a later one removes itself.
class AllBoards : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<BoardData> boardDatas READ BoardDatas)
    Q_PROPERTY(int currentSelectedBoardIndex MEMBER _currentSelectedBoardIndex)
public:
    static AllBoards* Instance() { return _instance; }

    BoardData* GetSelectedBoardData() const { return GetBoardDataAtIndex(_currentSelectedBoardIndex); }
    BoardData* GetBoardDataAtIndex(int index) const { return _boardDatas.value(index); }

protected:
    void OnCreate() override;

private:
    QQmlListProperty<BoardData> BoardDatas() { return {this, &_boardDatas}; }

    static inline QPointer<AllBoards> _instance;
    QList<BoardData*> _boardDatas;
    int _currentSelectedBoardIndex = 0;
};

/// The sets of pawn pictures, and the stored choice among them. The first of its kind stays.
class AllPawns : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<PawnData> pawnDatas READ PawnDatas)
public:
    static AllPawns* Instance() { return _instance; }

    int CurrentSelectedPawnIndex() const { return _currentSelectedPawnIndex; }
    void SelectPawnAtIndex(int index);
    /// The first set when the stored choice names none.
    PawnData* GetSelectedPawn() const { return _pawnDatas.value(_currentSelectedPawnIndex, _pawnDatas.value(0)); }
    QUrl GetSelectedPawnSprite(EPlayerColor color) const;

protected:
    void OnCreate() override;

private:
    QQmlListProperty<PawnData> PawnDatas() { return {this, &_pawnDatas}; }

    static inline QPointer<AllPawns> _instance;
    QList<PawnData*> _pawnDatas;
    int _currentSelectedPawnIndex = 0;
};

/// Makes its button select a set of pawn pictures.
class PawnChanger : public ClickListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pawnIndex MEMBER PawnIndex)
public:
    void OnButtonPressed() const;

    int PawnIndex = 0;

protected:
    void OnStart() override;
    void HandleClick() override { OnButtonPressed(); }
};
