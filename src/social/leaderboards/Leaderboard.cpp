/*
 * Passes static calls on to one LeaderboardController, which the shared Leaderboard object holds
 * after Init. The controller's update signal is chained to the signal of the same name here, so
 * listeners need to know only this object. Before Init the calls yield nothing: no callback, rank
 * 0 or a null row.
 */
#include "social/leaderboards/Leaderboard.h"

#include "engine/core/Log.h"
#include "services/Service.h"

namespace KelvoPlugins {

using namespace LeaderboardSystem;

Leaderboard* Leaderboard::Events() {
    return &Service<Leaderboard>();
}

void Leaderboard::Init() {
    Leaderboard* facade = Events();
    if (facade->_leaderboardController)
        return;
    facade->_leaderboardController = new LeaderboardController();
    // The QPointer does not own the controller; this parent deletes it along with itself.
    facade->_leaderboardController->setParent(facade);
    connect(facade->_leaderboardController, &LeaderboardController::OnLeaderboardUpdated, facade,
            &Leaderboard::OnLeaderboardUpdated);
}

LeaderboardController* Leaderboard::RequireInitialized() {
    LeaderboardController* controller = Events()->_leaderboardController;
    if (!controller)
        Log::Error("Leaderboard not initialized");
    return controller;
}

// Before Init this only logs an error, and neither callback is called.
void Leaderboard::GetLeaderboardDataOfType(const QString& gameMode, ELeaderboardType type,
                                           Callback<LeaderboardPtr> onFetched, ErrorCallback onError,
                                           bool forcedFetch) {
    if (LeaderboardController* controller = RequireInitialized())
        controller->GetLeaderboardDataOfType(gameMode, type, onFetched, onError, forcedFetch);
}

int Leaderboard::GetMyRank(const QString& gameMode, ELeaderboardType type) {
    const LeaderboardController* controller = RequireInitialized();
    return controller ? controller->GetMyRank(gameMode, type) : 0;
}

// Reads the pointer directly instead of through RequireInitialized, so asking before Init gives
// null without an error in the log.
LeaderboardRowPtr Leaderboard::GetMyLeaderboardData(const QString& gameMode, ELeaderboardType type) {
    const LeaderboardController* controller = Events()->_leaderboardController;
    return controller ? controller->GetMyLeaderboardData(gameMode, type) : nullptr;
}

} // namespace KelvoPlugins
