#include "economy/ads/AdRule.h"
#include "economy/rewards/DailyReward.h"
#include "economy/rewards/RewardController.h"
#include "economy/rewards/RewardedAdReward.h"
#include "support/ServicesTest.h"
#include "tools/remote/RemoteConfigManager.h"

using namespace KelvoPlugins;
using testing::ElementsAre;

namespace {

class RewardsTest : public ServicesTest {
protected:
    RewardsTest() { server.Control("rewards", {{"dailyPaused", false}}); }

    void BeforeServicesStart() override {
        DailyReward::Initialize();
        RewardedAdReward::Init();
        AdRule::Init();
        const auto record = [this](const auto* facade, auto signal, const QString& name) {
            QObject::connect(facade, signal, &listener, [this, name] { events << name; });
        };
        record(DailyReward::Events(), &DailyReward::onDailyRewardsAvailable, "day due");
        record(DailyReward::Events(), &DailyReward::onDailyRewardClaimed, "day claimed");
        record(RewardedAdReward::Events(), &RewardedAdReward::onRewardedAdRewardAvailable, "video due");
        record(RewardedAdReward::Events(), &RewardedAdReward::onRewardedAdClaimSuccess, "video claimed");
        record(RewardedAdReward::Events(), &RewardedAdReward::onRewardedAdClaimFailed, "video refused");
    }

    void FetchWithStreak(int streak) {
        server.Control("player", {{"id", server.NewestAccountId()}, {"streak", streak}});
        events.clear();
        Rewards::RewardController::Instance()->FetchRewards();
        Settle();
    }

    static int ClaimedDays() {
        return int(
            std::ranges::count(DailyReward::GetDailyRewardItems(), true, &Models::DailyRewardDto::reward_claimed));
    }

    static void DeliverVideoLimit(int limit) {
        emit RemoteConfigManager::GetInstance()->onAdRuleUpdated(
            std::make_shared<CompleteAdRuleData>(CompleteAdRuleData{.dailyRewardAdLimit = limit}));
    }

    QObject listener;
    QStringList events;
};

TEST_F(RewardsTest, TheStreakDecidesWhichDayIsDue) {
    LogInAsGuest();
    FetchWithStreak(9);
    EXPECT_THAT(events, ElementsAre());
    EXPECT_EQ(ClaimedDays(), 7);

    FetchWithStreak(3);
    EXPECT_EQ(ClaimedDays(), 2);
    server.Control("fail", {{"route", "/api/rewards/daily"}, {"how", "status"}});
    DailyReward::ClaimReward();
    Settle();
    EXPECT_TRUE(DailyReward::IsDailyRewardAvailable());

    DailyReward::ClaimReward();
    Settle();
    EXPECT_THAT(events, ElementsAre("day due", "day claimed"));
    EXPECT_EQ(ClaimedDays(), 3);
    EXPECT_FALSE(DailyReward::IsDailyRewardAvailable());

    Login::Logout();
    EXPECT_EQ(DailyReward::GetDailyRewardCollectionStreak(), 0);
    EXPECT_TRUE(DailyReward::GetDailyRewardItems().empty());
}

TEST_F(RewardsTest, AVideoIsDueOnlyWithTheRuleUnderItsLimitAndAfterThePause) {
    LogInAsGuest();
    events.clear();
    RewardedAdReward::ClaimReward();
    DeliverVideoLimit(2);
    RewardedAdReward::ClaimReward();
    Settle();
    EXPECT_THAT(events, ElementsAre("video refused", "video due", "video claimed"));
    EXPECT_FALSE(RewardedAdReward::IsRewardedAdRewardAvailable());

    events.clear();
    EXPECT_TRUE(AdvanceUntil([this] { return events.contains("video due"); }, 600));
    DeliverVideoLimit(1);
    EXPECT_FALSE(RewardedAdReward::IsRewardedAdRewardAvailable());
}

} // namespace
