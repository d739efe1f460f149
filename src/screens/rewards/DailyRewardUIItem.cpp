/*
 * Formats one day's rewards for display and turns a tap into a claim. A claim starts only from the
 * Available state and goes out through DailyReward. Success does not change the state here:
 * DailyRewardUIController does that when it hears that the day was claimed.
 */
#include "screens/rewards/DailyRewardUIItem.h"

#include "economy/rewards/DailyReward.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "foundation/widgets/CoinFormatter.h"

using namespace KelvoPlugins;

void DailyRewardUIItem::SetData(const Models::DailyRewardDto& data) {
    dailyRewardItemData = data;
    emit dataChanged();
}

// A single reward shows its amount in full and no picture of its own; several get the shortened
// amount and a picture each.
QVariantList DailyRewardUIItem::Rewards() const {
    const bool single = dailyRewardItemData.rewards.size() == 1;
    QVariantList rewards;
    for (const Models::RewardDto& reward : dailyRewardItemData.rewards) {
        const QString amount =
            single ? QString::number(reward.amount) : CoinFormatter::FormatNumberToMillion(float(reward.amount));
        rewards.append(
            QVariantMap{{"amount", amount}, {"imageUrl", single ? QString() : reward.inventory_item.image.file_url}});
    }
    return rewards;
}

// Setting the same state again is silent, so refilling the board causes no needless updates.
void DailyRewardUIItem::SetState(ItemState state) {
    if (std::exchange(_state, state) != state)
        emit stateChanged();
}

void DailyRewardUIItem::OnItemClicked() {
    if (_state == Unavailable)
        DialougeManager::ShowToastDialog("Can't collect reward now");
    else if (_state == Available && !_isClaiming)
        ClaimItem();
}

void DailyRewardUIItem::ItemFailedToClaim(const KelvoPlugins::RequestError& /*error*/) {
    _isClaiming = false;
    DialougeManager::ShowToastDialog("Failed to collect reward");
}

void DailyRewardUIItem::ClaimItem() {
    // Set before the request, because its callbacks clear it: set afterwards, it could undo an
    // answer that came at once and block further taps.
    _isClaiming = true;
    // Without an answer the day may still have been paid: the cell waits for the server to show which.
    DailyReward::ClaimReward({this, [this] { _isClaiming = false; }}, {this, &DailyRewardUIItem::ItemFailedToClaim},
                             {this, [] { DialougeManager::ShowToastDialog("Still checking with the server"); }});
    TelemetryInit::CrashLog(QStringLiteral("Trying to collect daily reward of day,%1").arg(Day()));
}
