/*
 * Resolves the equipped or requested pawn item to a QML template for one game. Item lookup, debug
 * choice and default come from ItemResolver, while the adventure bypasses them with a template of
 * its own.
 */
#pragma once

#include "board/items/ItemResolver.h"
#include "board/items/PawnProvider.h"

#include <QQmlListProperty>

/// Knows which pawn is equipped, and finds a pawn's template.
class PawnManager : public SingletonBehaviour<PawnManager>, private ItemResolver<PawnProvider> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PawnProvider* defaultPawn MEMBER defaultItem)
    Q_PROPERTY(QQmlComponent* adventurePawn MEMBER _adventurePawn)
    Q_PROPERTY(bool isDebug MEMBER isDebug)
    Q_PROPERTY(QQmlListProperty<PawnProvider> debugPawns READ DebugPawns)
public:
    PawnManager() : ItemResolver("Pawn") {}

    QString GetCurrentEquippedPawnId() const { return EquippedId(); }
    QQmlComponent* GetPawnTemplateWithID(const QString& id, EGameName gameName) const;
    /// Chooses among the debug pawns.
    void ChangeDice(int index) { debugChoice = index; }

protected:
    void OnStart() override;

private:
    // QML fills debugItems directly through this property, so the order of declaration there is
    // the index that ChangeDice selects.
    QQmlListProperty<PawnProvider> DebugPawns() { return {this, &debugItems}; }

    // Used for SnakeAdventure whatever the identifier.
    QQmlComponent* _adventurePawn = nullptr;
};
