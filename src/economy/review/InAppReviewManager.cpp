/*
 * Counts wins in the preferences and runs the store's review flow in two steps: a request whose
 * answer is kept, and a launch that uses it up. Both steps check the rule and the login, since
 * either may change in between. Neither step looks at the shown mark, which callers read through
 * IsReviewAlreadyShown.
 */
#include "economy/review/InAppReviewManager.h"

#include "economy/review/RatingRule.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "platform/storage/Preferences.h"

namespace InAppReview {
namespace {

// With version 3, GAME_WON becomes GAME_WON3, so the counts of different versions never mix.
QString KeyOfThisVersion(const char* prefix) {
    return prefix + QString::number(RatingRule::GetRatingRule().version);
}

bool MayAsk() {
    const bool allowed = RatingRule::GetRatingRule().shouldShow && GameManager::LoggedInToGameplayServer();
    if (!allowed)
        Log::Info("Cannot show rating as disabled in config");
    return allowed;
}

} // namespace

bool InAppReviewManager::IsReviewAlreadyShown() const {
    return Preferences::GetInt(KeyOfThisVersion(SHOWN_REVIEW)) != 0;
}

void InAppReviewManager::AddGameWonToPrefs() {
    const QString key = KeyOfThisVersion(GAME_WON);
    // The cap comes before the addition: a count of INT_MAX is cut to INT_MAX - 1 and ends at
    // INT_MAX again, without overflow.
    Preferences::SetInt(key, std::min(Preferences::GetInt(key), INT_MAX - 1) + 1);
}

bool InAppReviewManager::IsGameWonStreakCompleted() const {
    return Preferences::GetInt(KeyOfThisVersion(GAME_WON)) >= RatingRule::GetRatingRule().minWin;
}

void InAppReviewManager::InitializeReviewManager() {
    if (!MayAsk())
        return;
    const auto keep = [this](const std::optional<ReviewInfo>& info) { _reviewInfo = info; };
    IStoreReview::Instance().RequestReviewFlow().Then({this, keep});
}

void InAppReviewManager::AskForReview() {
    if (!MayAsk() || !_reviewInfo || !CurrentGame::IsThisGameScene())
        return;
    // Emptied before the launch, so a second call finds nothing and returns: one permission opens
    // at most one dialog.
    const ReviewInfo info = *std::exchange(_reviewInfo, std::nullopt);
    IStoreReview::Instance().LaunchReviewFlow(info).Then({this, &InAppReviewManager::HandleFlowEnded});
}

void InAppReviewManager::HandleFlowEnded(bool succeeded) {
    if (succeeded) {
        Preferences::SetInt(KeyOfThisVersion(SHOWN_REVIEW), 1);
        Log::Info("Finished Showing review panel");
        return;
    }
    const QString problem = "Error while showing review panel";
    Log::Info(problem);
    TelemetryInit::CrashLog(problem);
}

} // namespace InAppReview
