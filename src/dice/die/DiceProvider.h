#pragma once

#include "board/Pieces.h"
#include "dice/die/NewDice.h"
#include "foundation/objects/SingletonBehaviour.h"

#include <QHash>

/// Holds a game scene's dice, one for each dice item among the seats, and shows the current seat's.
class DiceProvider : public SingletonBehaviour<DiceProvider>, public IDieProvider {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The die that was shown at the last turn start; before that, the current seat's or the default one.
    NewDice* GetCurrentDice();
    /// Made, hidden, on first use.
    NewDice* GetDiceFromId(const QString& diceId);
    IDie* CurrentDie() override { return GetCurrentDice(); }

protected:
    /// Unlike most singletons it ends with its scene.
    void OnCreate() override;

private:
    void SpawnDice(const PlayerList& players);
    void OnTurnStart();

    QPointer<NewDice> currentDice;
    QHash<QString, QPointer<NewDice>> allSpawnedDice;
};
