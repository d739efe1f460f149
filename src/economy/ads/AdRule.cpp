/*
 * Gives static access to one shared AdRule service, which owns the controller and passes its
 * updates on.
 */
#include "economy/ads/AdRule.h"

#include "services/Service.h"

namespace KelvoPlugins {

AdRule::AdRule() = default;
AdRule::~AdRule() = default;

AdRule* AdRule::Events() {
    return &Service<AdRule>();
}

void AdRule::Init() {
    AdRule* self = Events();
    // A repeated call keeps the first controller, so updates are not announced twice.
    if (self->_adRuleController)
        return;
    self->_adRuleController = std::make_unique<AdRuleController::AdRuleController>();
    // Signal to signal, so listeners may connect to Events() before Init has run.
    connect(self->_adRuleController.get(), &AdRuleController::AdRuleController::onAdRuleUpdated, self, &AdRule::onAdRuleUpdated);
}

AdRulePtr AdRule::GetAdRule() {
    const AdRuleController::AdRuleController* controller = Events()->_adRuleController.get();
    // Callers never get null, but each fallback is a new object, so changes to it are not shared.
    return controller && controller->GetAdRule() ? controller->GetAdRule() : std::make_shared<CompleteAdRuleData>();
}

bool AdRule::IsAdRuleFetched() {
    const AdRuleController::AdRuleController* controller = Events()->_adRuleController.get();
    return controller && controller->IsAdRuleFetched();
}

float AdRule::GetMaximumRewardedAdViewed() {
    const AdRuleController::AdRuleController* controller = Events()->_adRuleController.get();
    return controller ? controller->GetMaximumDailyRewardedAd() : 0;
}

} // namespace KelvoPlugins
