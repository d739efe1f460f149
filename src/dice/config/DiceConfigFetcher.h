#pragma once

#include "foundation/objects/SingletonBehaviour.h"
#include "tools/remote/DiceConfig.h"

/// Logs and keeps each dice configuration that arrives.
class DiceConfigFetcher : public SingletonBehaviour<DiceConfigFetcher> {
    Q_OBJECT
    QML_ELEMENT
public:
    std::shared_ptr<const DiceConfig> diceConfig;

protected:
    void OnStart() override;
};

/// Holds a set of dice tables for a scene that wants its own.
class DiceManipulationDataFetcher : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    const DiceManipulationData& GetDiceManipulationData() const { return diceManipulationData; }

    DiceManipulationData diceManipulationData = *DiceConfig::BuiltIn()->diceData;
};
