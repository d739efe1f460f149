#pragma once

#include "dice/die/DieTemplate.h"
#include "foundation/objects/SingletonBehaviour.h"

/// Resolves a dice item's identifier to its template.
class DiceManager : public SingletonBehaviour<DiceManager> {
    Q_OBJECT
    QML_ELEMENT
    /// For trying looks out: with `isDebug` every seat plays the first of `allDice`, or the one of `ChangeDice`.
    Q_PROPERTY(bool isDebug MEMBER _isDebug)
    Q_PROPERTY(QQmlListProperty<DieTemplate> allDice READ AllDice)
public:
    DiceManager();

    /// The default die for an item that is unknown or is not a die.
    const DieTemplate& GetDiceTemplateWithId(const QString& diceId) const;
    /// The default die's identifier when nothing is equipped.
    QString GetCurrentEquippedDiceId() const;
    void ChangeDice(int index) { _returnDice = index; }

private:
    QQmlListProperty<DieTemplate> AllDice() { return {this, &_allDice}; }

    DieTemplate _defaultDiceTemplate;
    QList<DieTemplate*> _allDice;
    bool _isDebug = false;
    int _returnDice = 0;
};
