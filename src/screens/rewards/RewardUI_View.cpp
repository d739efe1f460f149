/*
 * Gathers rewards into one list, sums them into two texts, and empties the list once the coin
 * animations are started, so rewards added before a collect share one popup.
 */
#include "screens/rewards/RewardUI_View.h"

#include "economy/currency/Currency.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/widgets/BetAmountAnimater.h"
#include "foundation/widgets/CoinFormatter.h"

void RewardUI_View::SetData(const QUrl& sprite, const RewardData& rewardData) {
    rewardImage = sprite.isEmpty() ? defaultSprite : sprite;
    currentRewardData.append(rewardData);
    emit changed();
}

QString RewardUI_View::SumText(bool ofCoins) const {
    // Stays unset when no reward of this kind is held, which gives an empty text; a reward of 0
    // still gives a formatted sum.
    std::optional<float> sum;
    for (const RewardData& reward : currentRewardData) {
        if ((reward.currencyType == CurrencyConstants::COINS_KEY) == ofCoins)
            sum = sum.value_or(0) + reward.value;
    }
    return sum ? CoinFormatter::FormatNumberToMillion(*sum) : QString();
}

void RewardUI_View::OnCollect() {
    for (qsizetype i = 0; i < currentRewardData.size(); ++i) {
        // Rewards beyond the last location reuse it: with 3 locations, rewards 0 to 4 start from
        // 0, 1, 2, 2, 2.
        QQuickItem* start = iconLocations.value(std::min(i, iconLocations.size() - 1));
        for (BetAmountAnimater* coins : GetComponentsInChildren<BetAmountAnimater>(Item())) {
            if (coins->identifier == currentRewardData[i].currencyType)
                coins->AddCoinsFrom(start, 100);
        }
    }
    currentRewardData.clear();
    emit changed();
}
