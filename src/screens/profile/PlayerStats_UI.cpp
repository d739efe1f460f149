/*
 * Turns the career counts of the chosen game mode into texts, at the start and after each profile
 * update; without a profile or a career the previous texts stay.
 */
#include "screens/profile/PlayerStats_UI.h"

#include "engine/core/Log.h"
#include "services/profile/Profile.h"

#include <cmath>

using namespace KelvoPlugins;

void PlayerStats_UI::OnStart() {
    connect(Profile::Events(), &Profile::OnPlayerProfileUpdated, this, &PlayerStats_UI::Draw);
    Draw();
}

void PlayerStats_UI::Draw() {
    if (!Profile::GetMyProfileData())
        return;
    const Career* career = Profile::GetMyStatsForGamemode(gameMode);
    if (!career) {
        Log::Error("error when using stats info");
        return;
    }
    _gamesPlayed = QString::number(career->games_played);
    _gamesWon = QString::number(career->games_won);
    _winRatio = "0";
    // Guards the division. The ratio is cut, not rounded: 2 wins in 3 games give 66.67 and show as
    // "66 %".
    if (career->games_played > 0) {
        const float percent = float(career->games_won) / float(career->games_played) * 100;
        _winRatio = QString::number(std::trunc(percent), 'f', 0) + " %";
    }
    Log::Info("win ratio is : " + _winRatio);
    emit changed();
}
