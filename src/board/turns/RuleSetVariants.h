#pragma once

#include "engine/scene/SceneObjects.h"
#include "foundation/match/PlayerData.h"

#include <map>

enum class ERuleSet { Snakes, Ludo, OnlineSnakes, OnlineLudo };

inline ERuleSet RuleSetOf(const PlayerData& match) {
    const bool isLudo = match.gameName == EGameName::Ludo;
    if (match.gameMode == EGameMode::Online)
        return isLudo ? ERuleSet::OnlineLudo : ERuleSet::OnlineSnakes;
    return isLudo ? ERuleSet::Ludo : ERuleSet::Snakes;
}

/// Which class plays the part of `Product` under each rule set. The classes live above this layer and are registered
/// when the app starts.
template <class Product>
class RuleSetVariants {
public:
    template <std::derived_from<Product> Variant>
    static void Register(ERuleSet rules) {
        _makers[rules] = [](QPointer<Product>& slot) {
            // Stored before its create hook runs, in case that hook leads back to the provider.
            QQuickItem* item = NewSceneObject(QString(Variant::staticMetaObject.className()).section("::", -1));
            SetActive(item, false);
            slot = AddComponent<Variant>(item);
            SetActive(item, true);
        };
    }

    /// Fills `slot` with the match's variant, on a new scene object named after its class.
    static void Create(const PlayerData& match, QPointer<Product>& slot) {
        if (const auto maker = _makers.find(RuleSetOf(match)); maker != _makers.end())
            maker->second(slot);
    }

private:
    static inline std::map<ERuleSet, void (*)(QPointer<Product>&)> _makers;
};
