#pragma once

#include "economy/review/RatingRuleController.h"

namespace InAppReview {

/// The door to the rating rule. Until it arrives, nobody is asked.
class RatingRule : public QObject {
    Q_OBJECT
public:
    RatingRule();
    ~RatingRule() override;

    static RatingRule* Events();
    static void Init();

    static RatingConfig GetRatingRule();
    static bool IsRatingRuleFetched();

signals:
    void onRatingRuleUpdated(const RatingConfig& rule, bool fromServer);

private:
    std::unique_ptr<RatingRuleController> _ratingRuleController;
};

} // namespace InAppReview
