/*
 * Runs the daily reward, the free coins and the rewarded video against a test server whose player
 * state and failures are set through server.Control. The fixture connects the reward signals to
 * one list of names, so a test acts, lets the app settle and compares the list. State set on the
 * server is followed by a fetch before the app is expected to know it. The later tests spoil the
 * replies to claims and check that the app still ends with the balances and due rewards the server
 * has.
 */
#include "economy/ads/AdRule.h"
#include "economy/rewards/DailyReward.h"
#include "economy/rewards/RewardController.h"
#include "economy/rewards/RewardedAdReward.h"
#include "economy/rewards/RewardedAdTimer.h"
#include "support/EconomyTest.h"
#include "tools/remote/RemoteConfigManager.h"

using namespace KelvoPlugins;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class RewardsTest : public EconomyTest {
protected:
    RewardsTest() { server.Control("rewards", {{"dailyPaused", false}}); }

    // The facades are initialised before their signals are connected, and all of it happens before
    // the services start, so events raised during start-up and login are recorded too. Tests that
    // compare the whole list therefore clear it first.
    void BeforeServicesStart() override {
        EconomyTest::BeforeServicesStart();
        DailyReward::Initialize();
        RewardedAdReward::Init();
        AdRule::Init();
        // The facade and signal types are deduced, so one lambda serves both classes. The slot
        // takes no arguments, and Qt drops whatever the signal carries.
        const auto record = [this](const auto* facade, auto signal, const QString& name) {
            QObject::connect(facade, signal, &listener, [this, name] { events << name; });
        };
        record(DailyReward::Events(), &DailyReward::onDailyRewardsAvailable, "day due");
        record(DailyReward::Events(), &DailyReward::onDailyRewardClaimed, "day claimed");
        record(RewardedAdReward::Events(), &RewardedAdReward::onRewardedAdRewardAvailable, "video due");
        record(RewardedAdReward::Events(), &RewardedAdReward::onRewardedAdClaimSuccess, "video claimed");
        record(RewardedAdReward::Events(), &RewardedAdReward::onRewardedAdClaimFailed, "video refused");
        record(RewardedAdReward::Events(), &RewardedAdReward::onRewardedAdClaimUnanswered, "video unanswered");
    }

    // Clears the events between setting the streak and fetching, so the list holds just what this
    // fetch caused.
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

    /// Every reward can be claimed again, from the starting balances, and the app knows it.
    void MakeEverythingClaimable() {
        // A streak of 1 means that no day is claimed yet and the first is due. Both fetches below
        // are needed: one renews the reward state, the other replaces the balance left by an
        // earlier claim.
        server.Control("player",
                       {{"id", server.NewestAccountId()}, {"rewardsReady", true}, {"coin", 2500}, {"streak", 1}});
        Rewards::RewardController::Instance()->FetchRewards();
        InventoryController::Events()->FetchPlayersInventory();
        Settle();
    }

    // Reads the first account's balance from the server itself, so it can be compared with
    // Coins(), which is what the app believes.
    int ServerCoins() const { return server.Control("accounts")[0]["balances"]["coin"].toInt(); }

    // A state that has not arrived counts as not due. A next time that is exactly now counts as
    // due.
    static bool FreeCoinsDue() {
        const Models::RewardResponseDto* state = Rewards::RewardController::Instance()->GetAvailableRewards();
        return state && Rewards::RewardController::SecondsUntil(state->free.next) <= 0;
    }

    // Emits the signal directly, so the rule takes effect without a remote configuration being
    // fetched. Until a test calls this, no video can be claimed.
    static void DeliverVideoLimit(int limit) {
        emit RemoteConfigManager::GetInstance()->onAdRuleUpdated(
            std::make_shared<CompleteAdRuleData>(CompleteAdRuleData{.dailyRewardAdLimit = limit}));
    }

    /// What the claims have told, without the rewards that have become due.
    QStringList Outcomes() const { return events.filter(QRegularExpression("^(?!.* due$)")); }

    // Context of the connections and callbacks; Qt ends its connections when it is destroyed.
    QObject listener;
    QStringList events;
};

TEST_F(RewardsTest, TheStreakDecidesWhichDayIsDue) {
    LogInAsGuest();
    // The streak counts the day that is due, so a streak of n means n - 1 claimed days. With 9 all
    // seven days are claimed and none is left to announce.
    FetchWithStreak(9);
    EXPECT_THAT(events, ElementsAre());
    EXPECT_EQ(ClaimedDays(), 7);

    FetchWithStreak(3);
    EXPECT_EQ(ClaimedDays(), 2);
    // Must be set before the claim, and spoils one request: the second claim below goes through.
    server.Control("fail", {{"route", "/api/rewards/daily"}, {"how", "status"}});
    DailyReward::ClaimReward();
    Settle();
    // The failed claim has the state read again, which finds the day still due.
    EXPECT_TRUE(DailyReward::IsDailyRewardAvailable());

    DailyReward::ClaimReward();
    Settle();
    // The first "day due" comes from the fetch with streak 3, the second from the state read again
    // after the failed claim. The failure itself adds no event, as no signal for it is recorded.
    EXPECT_THAT(events, ElementsAre("day due", "day due", "day claimed"));
    EXPECT_EQ(ClaimedDays(), 3);
    EXPECT_FALSE(DailyReward::IsDailyRewardAvailable());

    Login::Logout();
    EXPECT_EQ(DailyReward::GetDailyRewardCollectionStreak(), 0);
    EXPECT_TRUE(DailyReward::GetDailyRewardItems().empty());
}

TEST_F(RewardsTest, AVideoIsDueOnlyWithTheRuleUnderItsLimitAndAfterThePause) {
    LogInAsGuest();
    events.clear();
    // No rule has been delivered yet, so this claim is refused. The same call succeeds once a
    // limit of 2 is known.
    RewardedAdReward::ClaimReward();
    DeliverVideoLimit(2);
    RewardedAdReward::ClaimReward();
    Settle();
    EXPECT_THAT(events, ElementsAre("video refused", "video due", "video claimed"));
    EXPECT_FALSE(RewardedAdReward::IsRewardedAdRewardAvailable());

    events.clear();
    EXPECT_TRUE(AdvanceUntil([this] { return events.contains("video due"); }, 600));
    // One video has been claimed by now, so a limit of 1 is already used up and withdraws the
    // video that had just become due.
    DeliverVideoLimit(1);
    EXPECT_FALSE(RewardedAdReward::IsRewardedAdRewardAvailable());
}

TEST_F(RewardsTest, AClaimWhoseAnswerIsLostOrRefusedAsMadeShowsWhatTheServerDid) {
    LogInAsGuest();
    DeliverVideoLimit(5);
    // What differs between the three rewards: the route to spoil, how to claim, how to ask whether
    // it is due, and the coins it pays.
    struct Kind {
        const char* route;
        std::function<void()> claim;
        std::function<bool()> due;
        int pays;
    };
    const std::vector<Kind> kinds{
        {"/api/rewards/free", [] { Rewards::RewardController::Instance()->ClaimFreeCoins({}); }, FreeCoinsDue, 500},
        {"/api/rewards/daily", [] { DailyReward::ClaimReward(); }, DailyReward::IsDailyRewardAvailable, 200},
        {"/api/rewards/ad", [] { RewardedAdReward::ClaimReward(); }, RewardedAdReward::IsRewardedAdRewardAvailable,
         150},
    };
    // Carried out with half a reply, and carried out twice with the second refused as early.
    for (const char* how : {"cut", "twice"}) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(std::string(how) + " " + kind.route);
            // Each pass starts again from 2500 coins, so the sums below do not depend on the
            // passes before it.
            MakeEverythingClaimable();
            ASSERT_TRUE(kind.due());
            server.Control("fail", {{"route", kind.route}, {"how", how}});
            kind.claim();
            Settle();
            // Paid exactly once, even when the request was carried out twice: the daily reward
            // gives 2500 + 200 = 2700, not 2900.
            EXPECT_EQ(ServerCoins(), 2500 + kind.pays);
            EXPECT_FALSE(kind.due());
            EXPECT_EQ(Coins(), ServerCoins());
            // The QString makes this compare the text; two plain char pointers would compare
            // addresses.
            if (kind.route == QString("/api/rewards/daily")) {
                EXPECT_EQ(DailyReward::GetDailyRewardCollectionStreak(), 2);
                EXPECT_EQ(ClaimedDays(), 1);
            }
        }
    }
}

TEST_F(RewardsTest, AVideoPaidWithoutAnAnswerCountsDownToTheServersNextVideo) {
    LogInAsGuest();
    DeliverVideoLimit(5);
    Settle();
    ASSERT_EQ(Ads::RewardedAdTimer::GetRemainingTime(), 0);
    Ads::RewardedAdTimer::Events();
    server.Control("fail", {{"route", "/api/rewards/ad"}, {"how", "cut"}});
    RewardedAdReward::ClaimReward();
    Settle();
    ASSERT_EQ(Coins(), 2650);
    // The countdown is already running while the app settles, so a range is checked instead of the
    // full 300.
    const int pause = Ads::RewardedAdTimer::GetRemainingTime();
    EXPECT_GT(pause, 250);
    EXPECT_LE(pause, 300);
}

TEST_F(RewardsTest, AClaimWithoutAnAnswerIsToldOnlyOnceTheServerShowsWhetherItWasPaid) {
    LogInAsGuest();
    DeliverVideoLimit(5);
    const char* routes[] = {"/api/rewards/free", "/api/rewards/daily", "/api/rewards/ad"};
    const auto tell = [this](const QString& what) { return Callback<>(&listener, [this, what] { events << what; }); };
    // Claims all three rewards while their replies are spoiled in the given way, and returns once
    // each has been told as unanswered. The failures are set after the reset, and the events are
    // cleared at the end so that told() counts just the later outcomes.
    const auto claimEach = [&](const char* how) {
        MakeEverythingClaimable();
        for (const char* route : routes)
            server.Control("fail", {{"route", route}, {"how", how}});
        events.clear();
        Rewards::RewardController::Instance()->ClaimFreeCoins(
            {&listener, [this](bool paid) { events << (paid ? "coins paid" : "coins refused"); }},
            tell("coins unanswered"));
        DailyReward::ClaimReward({&listener, [this] { events << "day paid"; }},
                                 {&listener, [this] { events << "day refused"; }}, tell("day unanswered"));
        RewardedAdReward::ClaimReward();
        // Nothing is told while the server may still carry the claims out.
        EXPECT_TRUE(AdvanceUntil([this] { return Outcomes().size() == 3; }, 20));
        EXPECT_THAT(Outcomes(), UnorderedElementsAre("coins unanswered", "day unanswered", "video unanswered"));
        events.clear();
    };
    // Waits for at least `count` outcomes, for a little longer than a late request can take.
    // Settling afterwards lets a surplus outcome arrive, which the caller's exact match would then
    // catch.
    const auto told = [this](int count) {
        EXPECT_TRUE(
            AdvanceUntil([&] { return Outcomes().size() >= count; }, Rewards::RewardController::lateRequestWait + 10));
        Settle();
        return Outcomes();
    };

    // Held past the app's time limit, then carried out: each is told as paid, and the balance is the server's.
    claimEach("hold");
    server.Control("release");
    // Four outcomes for three claims: the daily reward tells both its signal and its callback. The
    // free coins are recorded through their callback alone, the video through its signals alone.
    EXPECT_THAT(told(4), UnorderedElementsAre("coins paid", "day claimed", "day paid", "video claimed"));
    EXPECT_EQ(ServerCoins(), 2500 + 500 + 200 + 150);
    EXPECT_EQ(Coins(), ServerCoins());
    EXPECT_FALSE(FreeCoinsDue());

    // Never carried out: each is told as refused once a late request would have landed, and stays due.
    claimEach("hang");
    // Three this time, since a refused day is recorded through its callback only.
    EXPECT_THAT(told(3), UnorderedElementsAre("coins refused", "day refused", "video refused"));
    EXPECT_EQ(ServerCoins(), 2500);
    EXPECT_TRUE(FreeCoinsDue());
    EXPECT_TRUE(DailyReward::IsDailyRewardAvailable());
    EXPECT_TRUE(RewardedAdReward::IsRewardedAdRewardAvailable());
}

TEST_F(RewardsTest, AStateOrDaysThatFailedToArriveAreAskedForAgain) {
    // Set before the login, so that the first reading of the state is the one that fails.
    server.Control("fail", {{"route", "/api/rewards"}, {"how", "status"}});
    LogInAsGuest();
    Rewards::RewardController* rewards = Rewards::RewardController::Instance();
    EXPECT_FALSE(rewards->IsRewardsAvailable());
    rewards->ReadAgainIfUnsure();
    Settle();
    EXPECT_TRUE(rewards->IsRewardsAvailable());

    // Here the state arrives and only the list of days fails. The flag stays set until a later
    // fetch brings the days.
    FailNext("/api/rewards/days", "status");
    rewards->FetchRewards();
    Settle();
    EXPECT_TRUE(DailyReward::HaveDaysFailed());
    rewards->FetchRewards();
    Settle();
    EXPECT_FALSE(DailyReward::HaveDaysFailed());
    EXPECT_EQ(DailyReward::GetDailyRewardItems().size(), 7);
}

} // namespace
