/*
 * Waits for the links, takes the rule's address from the fetched JSON document, downloads the rule
 * and announces it. A failed or unreadable reply leaves the rule held so far in force, and the
 * next update of the links tries again.
 */
#include "economy/review/RatingRuleController.h"

#include "engine/core/Log.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "platform/net/Http.h"
#include "services/config/AllJsonController.h"
#include "services/config/Links.h"

using namespace KelvoPlugins;

namespace InAppReview {

RatingRuleController::RatingRuleController() {
    FetchAdRuleFromServer();
}

void RatingRuleController::FetchAdRuleFromServer() {
    // Links that arrived earlier have already sent their signal, so the download starts at once.
    // The connection below is made either way, for later updates.
    if (Links::IsLinksUpdated())
        GetRatingRuleFromServer();
    connect(Links::Events(), &Links::onLinksUpdated, this, &RatingRuleController::GetRatingRuleFromServer,
            Qt::UniqueConnection);
}

void RatingRuleController::GetRatingRuleFromServer() {
    if (const auto document = AllJsonController::GetFetchedAllJson())
        Http::Get(document->constants.rating_rule_from_server, {this, &RatingRuleController::TakeRule});
}

void RatingRuleController::TakeRule(const HttpResponse& response) {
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
    // Stored before the signal, so a listener that asks for the rule gets the new one.
    _ratingConfig = *rule;
    ratingRuleDownloaded = true;
    emit onRatingConfigUpdated(*rule, true);
}

} // namespace InAppReview
