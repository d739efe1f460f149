/*
 * Works out the winner of a finished match and books its coins, experience and game count on the
 * local currency and profile.
 */
#include "online/socket/MatchBooking.h"

#include "economy/currency/Currency.h"
#include "foundation/Constant.h"
#include "services/profile/Profile.h"

namespace Networking::MatchBooking {
namespace {

using KelvoPlugins::Profile;

// Fractions are cut off, so 12.9 gives 12. The cap lies below the largest int, which keeps the
// cast in range, and NaN fails the comparison and gives 0.
int WholePart(float amount) {
    constexpr float largestAward = 1e9f;
    return amount > 0 ? static_cast<int>(std::min(amount, largestAward)) : 0;
}

} // namespace

QString WinnerOf(const QList<GameCompleteData>& results) {
    const auto ranked = std::ranges::find_if(results, [](const GameCompleteData& entry) { return entry.rank != 0; });
    return ranked != results.end() ? ranked->userId : results.value(0).userId;
}

void Book(const GameFinishReward& reward, bool won) {
    // A total of 200 with a first share of 0.5 pays 100; an empty list of shares pays 0. A loser's
    // figure is only logged.
    const float coins = won ? reward.totalMoney * reward.coinPercentage.value(0) : static_cast<float>(reward.betAmount);
    const float experience = won ? reward.winnerXP : reward.loserXP;
    Log::Info(QStringLiteral("Coin is : %1").arg(coins));
    Log::Info(QStringLiteral("Xp is : %1").arg(experience));
    if (won)
        KelvoPlugins::Currency::AddCurrencyAmount(CurrencyConstants::COINS_KEY, WholePart(coins));

    // The coins are already paid at this point, so a missing profile costs only the statistics.
    const KelvoPlugins::ProfilePtr profile = Profile::GetMyProfileData();
    if (!profile)
        return;
    if (auto* career = Profile::GetStatsForGamemode(Constant::CLASSIC_GAME_MODE, profile)) {
        career->xp += WholePart(experience);
        career->games_played += 1;
        career->games_won += won ? 1 : 0;
    }
    Profile::UpdatePlayerData(profile);
}

} // namespace Networking::MatchBooking
