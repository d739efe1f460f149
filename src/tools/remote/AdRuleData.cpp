/*
 * Supplies the built-in ad rule and writes a rule as JSON. Fields that BuiltIn does not name keep
 * their defaults, so every placement has show set to false.
 */
#include "tools/remote/AdRuleData.h"

namespace KelvoPlugins::AdRuleController {

std::shared_ptr<CompleteAdRuleData> CompleteAdRuleData::BuiltIn() {
    return std::make_shared<CompleteAdRuleData>(
        CompleteAdRuleData{.adCapping = 120, .bannerRefreshTime = 60, .dailyRewardAdLimit = 5});
}

QString CompleteAdRuleData::ToString() const {
    return Json::Write(*this);
}

} // namespace KelvoPlugins::AdRuleController
