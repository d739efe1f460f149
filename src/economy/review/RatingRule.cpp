#include "economy/review/RatingRule.h"

#include "engine/core/Log.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "platform/net/Http.h"
#include "services/Service.h"
#include "services/config/AllJsonController.h"
#include "services/config/Links.h"

using namespace KelvoPlugins;

namespace InAppReview {

RatingRule* RatingRule::Events() {
    return &Service<RatingRule>();
}

void RatingRule::Init() {
    RatingRule* self = Events();
    if (std::exchange(self->_isInitialized, true))
        return;
    if (Links::IsLinksUpdated())
        self->GetRatingRuleFromServer();
    connect(Links::Events(), &Links::onLinksUpdated, self, &RatingRule::GetRatingRuleFromServer);
}

void RatingRule::GetRatingRuleFromServer() {
    if (const auto document = AllJsonController::GetFetchedAllJson())
        Http::Get(document->constants.rating_rule_from_server, {this, &RatingRule::TakeRule});
}

void RatingRule::TakeRule(const HttpResponse& response) {
    if (!response.IsSuccess()) {
        Log::Info("Error downloading ratings type : " + response.Text());
        return;
    }
    Log::Info("rating rule is : " + response.Text());
    const auto rule = Json::Read<RatingConfig>(response.body);
    if (!rule) {
        const std::runtime_error error("The rating rule cannot be read");
        Log::Error(error.what());
        TelemetryInit::CrashExceptionLog(error);
        return;
    }
    _ratingConfig = *rule;
    ratingRuleDownloaded = true;
    emit onRatingRuleUpdated(*rule, true);
}

} // namespace InAppReview
