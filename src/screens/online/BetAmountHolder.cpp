/*
 * Keeps the position of the chosen stake in the table that the selectors share, and writes the
 * stake itself to MultiplayerStatus::BetAmount. SetBet finds a position from an amount, the
 * buttons move it by one, and both go through Choose, which alone changes the position and the
 * shared stake. New server constants may replace the table and propose a stake again.
 */
#include "screens/online/BetAmountHolder.h"

#include "economy/currency/Currency.h"
#include "foundation/widgets/CoinFormatter.h"
#include "online/MultiplayerStatus.h"

namespace {

int Coins() {
    return KelvoPlugins::Currency::GetCurrency(CurrencyConstants::COINS_KEY);
}

} // namespace

void BetAmountHolder::OnStart() {
    SetBet(Coins());
    connect(MultiplayerStatus::Events(), &MultiplayerStatus::OnServerConstantUpdated, this,
            &BetAmountHolder::HandleServerConstantUpdated);
    // The constants may have arrived before this selector started, in which case the signal just
    // connected would come too late.
    if (MultiplayerStatus::ServerConstant())
        HandleServerConstantUpdated(*MultiplayerStatus::ServerConstant());
}

void BetAmountHolder::HandleServerConstantUpdated(const ServerConstant& constants) {
    // The test for an empty table has to come first, since the minimum of an empty range is
    // undefined. A table that is empty or holds a negative stake leaves the previous one in use.
    if (!constants.betArray.isEmpty() && std::ranges::min(constants.betArray) >= 0)
        MultiplayerStatus::betArray = constants.betArray;
    // The constants come again after a reconnection; the stake of a search that is under way must not change.
    if (!MultiplayerStatus::CurrentRoomInfo())
        SetBet(Coins() / 2.5);
}

void BetAmountHolder::SetBet(double amount) {
    const QList<int>& stakes = MultiplayerStatus::betArray;
    // With 10000 coins the target is 10000 / 2.5 = 4000; among 1000, 2500 and 5000 the distances
    // are 3000, 1500 and 1000, so 5000 is chosen.
    Choose(std::ranges::min_element(stakes, {}, [=](int stake) { return std::abs(stake - amount); }) - stakes.begin());
    Log::Info("Closet amount is " + QString::number(MultiplayerStatus::BetAmount));
}

void BetAmountHolder::Choose(qsizetype index) {
    // A step past either end stays at that end, and a position left over from a longer table falls
    // back to the last stake. The table must not be empty here.
    _betIndex = std::clamp<qsizetype>(index, 0, MultiplayerStatus::betArray.size() - 1);
    MultiplayerStatus::BetAmount = MultiplayerStatus::betArray[_betIndex];
    emit betChanged();
}

QString BetAmountHolder::BetAmountText() const {
    const int stake = MultiplayerStatus::betArray.value(_betIndex);
    return stake <= 5000 ? QString::number(stake) : CoinFormatter::FormatNumberToMillion(stake);
}

bool BetAmountHolder::CanIncrease() const {
    return _betIndex < MultiplayerStatus::betArray.size() - 1;
}
