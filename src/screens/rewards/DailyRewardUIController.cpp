/*
 * Keeps a cell for each fetched day, decides when the board opens, and works out the menu's mark.
 * Lists of days pass through OnItemFetched, which creates or refills the cells and sets the state
 * of each; the claim and not-available signals afterwards change single cells in place. Both ways
 * end in UpdateMark, which weighs the daily reward together with the free coins. The cells belong
 * to this object and are dropped together in ForgetDays when the reward state is cleared.
 */
#include "screens/rewards/DailyRewardUIController.h"

#include "economy/rewards/DailyReward.h"
#include "economy/rewards/RewardController.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/panels/TweenPanelManager.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "screens/menu/UIManager.h"
#include "screens/rewards/FreeCoinsUI.h"
#include "screens/rewards/RewardHandler.h"

using namespace KelvoPlugins;

void DailyRewardUIController::OnCreate() {
    const DailyReward* daily = DailyReward::Events();
    connect(daily, &DailyReward::onDailyRewardsFetched, this, &DailyRewardUIController::OnItemFetched);
    connect(daily, &DailyReward::onDailyRewardsAvailable, this, &DailyRewardUIController::OnDailyRewardAvailable);
    connect(daily, &DailyReward::onDailyRewardClaimed, this, &DailyRewardUIController::OnDailyRewardClaimed);
    connect(daily, &DailyReward::onDailyRewardNotAvailable, this, &DailyRewardUIController::OnDailyRewardNotAvailable);
    connect(daily, &DailyReward::onDaysFailedChanged, this, &DailyRewardUIController::daysFailedChanged);
    connect(Rewards::RewardController::Instance(), &Rewards::RewardController::onRewardsCleared, this,
            &DailyRewardUIController::ForgetDays);
    connect(Rewards::RewardController::Instance(), &Rewards::RewardController::onFetchingChanged, this,
            &DailyRewardUIController::fetchingChanged);
    if (const FreeCoinsUI* freeCoins = FindInstance<FreeCoinsUI>()) {
        connect(freeCoins, &FreeCoinsUI::FreeCoinAvailable, this, &DailyRewardUIController::OnFreeCoinAvailable);
        connect(freeCoins, &FreeCoinsUI::FreeCoinNotAvailabe, this, &DailyRewardUIController::OnFreeCoinNotAvailable);
    }
    // The signals tell only of later changes, so the days that DailyReward already holds are read
    // once here.
    OnItemFetched(DailyReward::GetDailyRewardItems());
}

// Cells are matched by day, so a repeated list refills them and adds none. Seven new days make
// seven cells and one daysChanged; the same seven again leave the count at 7, and only the cells'
// own signals fire.
void DailyRewardUIController::OnItemFetched(const Rewards::DailyRewards& dailyItems) {
    const qsizetype cellsBefore = dailyRewardUIItems.size();
    for (const Models::DailyRewardDto& day : dailyItems) {
        DailyRewardUIItem* cell = CellOf(day.day);
        if (!cell)
            cell = dailyRewardUIItems.emplace_back(new DailyRewardUIItem(this));
        // The cell gets its day number here, so this has to come before the next CellOf, which
        // would otherwise not find a new cell.
        cell->SetData(day);
        // A claimed day stays collected even if it matches the streak. With days 1 and 2 claimed,
        // a streak of 3 and a reward available, day 3 becomes Available and the later unclaimed
        // days Unavailable.
        if (day.reward_claimed)
            cell->SetClaimed();
        else if (day.day == DailyReward::GetDailyRewardCollectionStreak() && DailyReward::IsDailyRewardAvailable())
            cell->SetAvailable();
        else
            cell->SetUnavailable();
    }
    if (dailyRewardUIItems.size() != cellsBefore)
        emit daysChanged();
    UpdateMark();
}

// Without a cell for the day the test stops before _openedFor is touched, so a later signal can
// still open the board. Otherwise the due day is recorded even when the board is already shown,
// which keeps it from opening by itself once the player closes it.
void DailyRewardUIController::OnDailyRewardAvailable(const Models::DailyRewardDto& day) {
    const auto streak = DailyReward::GetDailyRewardStreakData();
    const QString due = streak ? QString::number(streak->streak) + " " + streak->next : QString();
    // A board that is shown already, opened by the player, is not opened again once they close it.
    if (!CellOf(day.day) || std::exchange(_openedFor, due) == due || anim->IsShown())
        return;
    // Over nothing else: a window that is open has its turn first.
    TweenPanelManager::InTurn({this, [this] {
                                   // The turn may come much later, when the day has been collected
                                   // or the player has opened the board, so both are checked
                                   // again.
                                   if (DailyReward::IsDailyRewardAvailable() && !anim->IsOpen()) {
                                       ShowBackdrop(false);
                                       anim->Open();
                                   }
                               }});
}

void DailyRewardUIController::OnDailyRewardNotAvailable() {
    for (DailyRewardUIItem* cell : std::as_const(dailyRewardUIItems)) {
        if (cell->State() == DailyRewardUIItem::Available)
            cell->SetUnavailable();
    }
    UpdateMark();
}

// The mark stands for both rewards, so either change is weighed against the other.
void DailyRewardUIController::OnFreeCoinAvailable(bool /*available*/) {
    // FreeCoinsUI changes its own flag before it emits, so UpdateMark reads the new value and the
    // argument is not needed.
    UpdateMark();
}

void DailyRewardUIController::OnFreeCoinNotAvailable(float /*secondsLeft*/) {
    UpdateMark();
}

// The Available cell is what tells which day was paid, so it must still be in that state when the
// signal comes. Its rewards are handed over before SetClaimed; a repeated signal then finds no
// such cell and hands over nothing.
void DailyRewardUIController::OnDailyRewardClaimed() {
    for (DailyRewardUIItem* cell : std::as_const(dailyRewardUIItems)) {
        if (cell->State() != DailyRewardUIItem::Available)
            continue;
        for (const Models::RewardDto& reward : cell->Data().rewards)
            RewardHandler::Instance()->GenerateIAPReward(reward, LocalCredit::ForPaymentJustMade());
        cell->SetClaimed();
        // After day 3 this touches day 4; after day 6 the next is 7, over the limit, and is left
        // as it is.
        if (DailyRewardUIItem* next = CellOf(cell->Day() + 1); next && next->Day() <= 6)
            next->SetNextReward();
    }
    UpdateMark();
    Close();
    TelemetryInit::CrashLog("Daily reward claimed");
}

// The list is emptied and announced before the cells go, so that bindings let go of them first.
// Clearing _openedFor lets the board open by itself again for the state that follows.
void DailyRewardUIController::ForgetDays() {
    _openedFor.clear();
    const QList<DailyRewardUIItem*> cells = std::exchange(dailyRewardUIItems, {});
    emit daysChanged();
    for (DailyRewardUIItem* cell : cells)
        cell->deleteLater();
}

// The card is looked up each time because it may be absent; then the daily reward alone decides.
void DailyRewardUIController::UpdateMark() {
    const FreeCoinsUI* freeCoins = FindInstance<FreeCoinsUI>();
    const bool marked = DailyReward::IsDailyRewardAvailable() || (freeCoins && freeCoins->IsRewardAvailable());
    if (std::exchange(_marked, marked) != marked)
        emit markedChanged();
}

bool DailyRewardUIController::HaveDaysFailed() {
    return DailyReward::HaveDaysFailed();
}

bool DailyRewardUIController::IsFetching() {
    return Rewards::RewardController::Instance()->IsFetching();
}

void DailyRewardUIController::Retry() {
    if (!IsFetching())
        Rewards::RewardController::Instance()->FetchRewards();
}

// The connection is tested before the reward, so an offline player gets the message even when a
// day is due.
void DailyRewardUIController::Open() {
    Rewards::RewardController::Instance()->ReadAgainIfUnsure();
    if (!InternetConnectionTester::IsInternetConnectionAvailable()) {
        DialougeManager::ShowToastDialog("No internet connection");
    } else if (!DailyReward::IsDailyRewardAvailable()) {
        UIManager::instance()->OpenFooterTabForUI(EFooterTab::Shop);
    } else {
        // The day may have become due since the board was filled.
        OnItemFetched(DailyReward::GetDailyRewardItems());
        ShowBackdrop(true);
        anim->Open();
    }
}

void DailyRewardUIController::ShowBackdrop(bool shown) {
    if (std::exchange(_backdrop, shown) != shown)
        emit backdropChanged();
}

// Gives null for a day without a cell, which callers have to test for.
DailyRewardUIItem* DailyRewardUIController::CellOf(int day) const {
    const auto found = std::ranges::find(dailyRewardUIItems, day, &DailyRewardUIItem::Day);
    return found == dailyRewardUIItems.end() ? nullptr : *found;
}
