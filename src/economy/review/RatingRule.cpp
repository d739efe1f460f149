/*
 * Static front to a single RatingRuleController, which Init creates and whose update signal the
 * service object passes on. The getters may be called before Init and then give the default rule
 * and false.
 */
#include "economy/review/RatingRule.h"

#include "services/Service.h"

namespace InAppReview {

RatingRule::RatingRule() = default;
RatingRule::~RatingRule() = default;

RatingRule* RatingRule::Events() {
    return &KelvoPlugins::Service<RatingRule>();
}

void RatingRule::Init() {
    RatingRule* self = Events();
    // A repeated Init stops here, so the held rule is kept and no second controller downloads it.
    if (self->_ratingRuleController)
        return;
    self->_ratingRuleController = std::make_unique<RatingRuleController>();
    connect(self->_ratingRuleController.get(), &RatingRuleController::onRatingConfigUpdated, self,
            &RatingRule::onRatingRuleUpdated);
}

RatingConfig RatingRule::GetRatingRule() {
    const RatingRuleController* controller = Events()->_ratingRuleController.get();
    return controller ? controller->GetRatingRule() : RatingConfig();
}

bool RatingRule::IsRatingRuleFetched() {
    const RatingRuleController* controller = Events()->_ratingRuleController.get();
    return controller && controller->IsRatingRuleFetched();
}

} // namespace InAppReview
