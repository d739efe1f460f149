/*
 * These tests drive the ads through one rule given as JSON: StartWith boots the scene, emits the
 * rule, lets simulated time pass for the loads and enters a game scene. Each test then asks for
 * ads and looks for named items on the screen, so what is checked is what a player would see. Time
 * moves through Advance, which makes caps, load times and retries exact. Ad-free state, network
 * state and the answers in AdContext are changed in the middle of a test to see the ads follow
 * them.
 */
#include "economy/ads/AdContext.h"
#include "economy/ads/AdsShower.h"
#include "economy/ads/EUValidator.h"
#include "engine/core/EngineAnalytics.h"
#include "foundation/match/PlayerDataHandler.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/storage/Preferences.h"
#include "services/profile/ProfileDataHolder.h"
#include "support/ServicesTest.h"
#include "support/TestScene.h"
#include "tools/remote/RemoteConfigManager.h"

using namespace KelvoPlugins;
using Ads::AdsShower;
using testing::ElementsAre;

namespace {

constexpr int menuScene = 2;
constexpr int gameScene = 4;
constexpr double timeToLoadAllAds = 10;

// AdContext is global, so an answer left behind by one test would steer the ads of the next. Tests
// assign to Current() freely and leave the reset to the destructor.
class AdsTest : public ServicesTest {
protected:
    /// The answers that a test gives in the app's place end with it.
    ~AdsTest() override { Ads::AdContext::Current() = {}; }

    /// Boots the ads, delivers the rule, and enters a game scene.
    void StartWith(const QByteArray& rule) {
        AdRule::Init();
        Profile::Init();
        LoadTestScene(R"(import Pexaro.Foundation
            import Pexaro.Economy
            import Pexaro.Screens
            Item {
                Item { DonotDestroy {} EUValidator {} }
                Item { LocalizationManager {} }
                Item { SceneLoader {} }
                AdLayer {}
                TestBanner {}
            })");
        // The rule goes out after the scene is built because a signal is not replayed to objects
        // that connect later. InitializeAds comes after it, so loading starts with the rule
        // delivered.
        emit RemoteConfigManager::GetInstance()->onAdRuleUpdated(Json::ReadShared<CompleteAdRuleData>(rule));
        AdScript::GetInstance()->InitializeAds();
        Advance(timeToLoadAllAds);
        // The loads have had their ten seconds by now, so a test can ask for an ad at once. Time
        // already spent here counts in tests that add up waits.
        Enter(gameScene);
    }

    static void Enter(int scene) { LoadTestScene("Item {}", scene); }
    static bool Shows(const QString& name) { return Screen::Find(name) != nullptr; }

    /// Whether a restart brings an interstitial, which is then closed.
    static bool RestartShowsAd() {
        AdsShower::Instance()->ShowAdForRestart();
        Advance(0.1);
        if (!Shows("testInterstitial"))
            return false;
        // Closing the ad lets a test call this helper several times in a row. A refused ad returns
        // above, as there is then no close button to tap.
        Tap("testAdClose");
        Advance(0.1);
        return true;
    }

    static void BecomeAdFree() {
        const auto profile = std::make_shared<ProfileFullData>();
        profile->adfree = true;
        // A new profile replaces the whole one, with nothing set but adfree, as happens when
        // profile data arrives during play.
        ProfileDataHolder::Instance().SetProfileData(profile);
        Advance(0.1);
    }
};

TEST_F(AdsTest, InterstitialsFollowTheRuleAndItsLimitedCap) {
    StartWith(R"({"adCapping": 300, "offline": {"restart": {"show": true}}})");
    // Ten seconds have passed since the ads were started, and the first interstitial is still held
    // back. The wait below brings the total to 120 s (10 + 110), at which one is allowed.
    EXPECT_FALSE(RestartShowsAd());
    Advance(120 - timeToLoadAllAds);
    // The rule names restart and no game exit, so this call brings no transition panel. It also
    // leaves the restart ad due, as the next check shows.
    AdsShower::Instance()->ShowAdForGameExit();
    EXPECT_FALSE(Shows("adTransition"));
    EXPECT_TRUE(RestartShowsAd());
    EXPECT_FALSE(Shows("adTransition"));
    EXPECT_FALSE(RestartShowsAd());
    // The rule asks for a cap of 300 s, yet 121 s after the last ad another is shown: the cap in
    // force is shorter than the one delivered.
    Advance(121);
    EXPECT_TRUE(RestartShowsAd());

    // Waiting out the cap first means that the refusal below can come from the ad-free profile
    // alone.
    Advance(121);
    BecomeAdFree();
    EXPECT_FALSE(RestartShowsAd());
    EXPECT_EQ(Preferences::GetInt("AdFree"), 1);
}

TEST_F(AdsTest, EachKindOfRoomHasItsOwnPartOfTheRule) {
    StartWith(R"({"friends": {"restart": {"show": true, "adNetwork": "is"}}})");
    PlayerDataHandler::GetPlayerData()->gameMode = EGameMode::Online;
    // The first value is spelled out in full because the list's type is deduced from it; {false}
    // and {true} have no type of their own.
    for (const std::optional<bool> isPrivate : {std::optional<bool>(), {false}, {true}}) {
        // The value is captured by copy, since the function stays in AdContext after this pass of
        // the loop has ended.
        Ads::AdContext::Current().isRoomPrivate = [isPrivate] { return isPrivate; };
        // An empty optional is not equal to true, so an unknown kind of room is expected to show
        // nothing, just like a public one. The rule has a part for friends and none for other
        // rooms.
        EXPECT_EQ(RestartShowsAd(), isPrivate == true);
    }
}

TEST_F(AdsTest, OnlyAnOfflineMatchStandsStillBehindAnAd) {
    StartWith(R"({"offline": {"restart": {"show": true}}})");
    for (const EGameMode mode : {EGameMode::Cpu, EGameMode::Online}) {
        PlayerDataHandler::GetPlayerData()->gameMode = mode;
        AdsShower::Instance()->ShowAdForRestart();
        Advance(0.1);
        // A match against the computer is frozen (scale 0) while the ad is open; an online one
        // runs on (scale 1), as the other players do not wait. After closing, both must be back at
        // 1.
        EXPECT_EQ(Clock::TimeScale(), mode == EGameMode::Cpu ? 0 : 1);
        Tap("testAdClose");
        Advance(0.1);
        EXPECT_EQ(Clock::TimeScale(), 1);
    }
}

TEST_F(AdsTest, AnAdThatCannotOpenLeavesNoPanelAndIsLoadedAgainLater) {
    StartWith(R"({"offline": {"restart": {"show": true}}})");
    // The network goes after the interstitial has been loaded, so the first attempt finds an ad
    // that cannot open and the second finds none. Neither may leave the transition panel covering
    // the game.
    SetNetwork(false);
    for (const char* failure : {"fails to open", "is not loaded"}) {
        EXPECT_FALSE(RestartShowsAd()) << failure;
        EXPECT_FALSE(Shows("adTransition")) << failure;
    }
    Advance(45);
    SetNetwork(true);
    // The network has been back for no more than a tenth of a second, too short for a new ad to be
    // ready. After 16 s more it is.
    EXPECT_FALSE(RestartShowsAd());
    Advance(16);
    EXPECT_TRUE(RestartShowsAd());
}

// Offline, a load can only fail: none is asked for, nor tried again every 30 s, until the network is back, and then
// at once.
TEST_F(AdsTest, WithoutANetworkNoAdIsAskedForUntilItIsBack) {
    QStringList asked;
    // Declared after the list it fills, the listener is destroyed first, which cuts the connection
    // before the list goes away.
    const QObject listener;
    QObject::connect(Log::Events(), &LogEvents::messageLogged, &listener, [&](const LogMessage& line) {
        if (line.text.startsWith("Loading"))
            asked << line.text;
    });
    // The network is off before the boot, so the very first loads are covered too. With the 95 s
    // that follow, three retry periods of 30 s go by without a request.
    SetNetwork(false);
    StartWith(R"({"offline": {"restart": {"show": true}, "inGameBanner": {"show": true}}})");
    Advance(95);
    EXPECT_THAT(asked, ElementsAre());
    EXPECT_FALSE(RestartShowsAd());

    SetNetwork(true);
    Advance(timeToLoadAllAds);
    // The list is matched exactly and in order, so a load asked for twice would fail here.
    EXPECT_THAT(asked, ElementsAre("Loading the rewarded ad.", "Loading the interstitial ad.", "Loading banner ad."));
    EXPECT_TRUE(RestartShowsAd());
    AdsShower::Instance()->ShowBannerAds();
    EXPECT_TRUE(Shows("testBanner"));

    // Lost while the next interstitial is wanted, it waits again.
    asked.clear();
    SetNetwork(false);
    EXPECT_FALSE(RestartShowsAd());
    Advance(95);
    EXPECT_THAT(asked, ElementsAre());
    SetNetwork(true);
    Advance(0.1);
    // The interstitial alone is asked for again, once; a second load of the video or the banner
    // would show up in the list.
    EXPECT_THAT(asked, ElementsAre("Loading the interstitial ad."));
}

TEST_F(AdsTest, AVideoPaysOnlyWhenWatchedToTheEnd) {
    StartWith("{}");
    // Videos are a choice of the player, so they must work and pay for an ad-free player as well.
    BecomeAdFree();
    QStringList events;
    const AdScript* ads = AdScript::GetInstance();
    const QObject listener;
    QObject::connect(ads, &AdScript::onRewardAdComplete, &listener, [&] { events << "earned"; });
    QObject::connect(ads, &AdScript::onRewardClosed, &listener, [&] { events << "closed"; });
    // Closed after 2 s, the video gives just "closed"; after 6 s it gives "earned" and then
    // "closed". The reward has to be reported before the closing, which the order of the list
    // checks.
    for (const double watched : {2, 6}) {
        AdScript::GetInstance()->ShowRewardedAd();
        Advance(watched);
        Tap("testAdClose");
        Advance(0.1);
    }
    EXPECT_THAT(events, ElementsAre("closed", "earned", "closed"));
}

TEST_F(AdsTest, TheBannerFollowsSceneAndRuleAndCoversNothing) {
    StartWith(R"({"offline": {"inGameBanner": {"show": true}}})");
    ASSERT_TRUE(Shows("testBanner"));
    const double sceneBottom = SceneManager::SceneLayer()->mapToScene({0, 1920}).y();
    // The scene layer is 1920 units high, so its lower edge is mapped from there. It must meet the
    // top of the banner, or the banner would cover part of the game.
    EXPECT_NEAR(sceneBottom, Named("testBanner")->mapToScene({}).y(), 0.01);

    Enter(menuScene);
    Advance(61);
    EXPECT_FALSE(Shows("testBanner"));
    // With no banner the scene takes its full size again.
    EXPECT_EQ(SceneManager::SceneLayer()->scale(), 1);

    // The function below refers to this variable, so changing it changes the answer without a new
    // function being set.
    bool rewardPending = true;
    Ads::AdContext::Current().isWelcomeRewardPending = [&] { return rewardPending; };
    Enter(gameScene);
    Advance(61);
    EXPECT_FALSE(Shows("testBanner"));
    rewardPending = false;
    // Nothing tells the ads that the reward is settled, and no scene is entered. The banner comes
    // back within 61 s by itself.
    Advance(61);
    EXPECT_TRUE(Shows("testBanner"));

    BecomeAdFree();
    EXPECT_FALSE(Shows("testBanner"));
    // The wait shows that the banner is not brought back later, as it was above.
    Advance(61);
    EXPECT_FALSE(Shows("testBanner"));
}

TEST_F(AdsTest, AdsAreNonPersonalisedUntilTheDeviceIsKnownToBeOutsideTheRegion) {
    // Each call builds a new validator, as a launch would. A request counts as personalised unless
    // its "npa" extra is "1".
    const auto launchIsPersonalised = [] {
        LoadTestScene("import Pexaro.Economy\nItem { EUValidator {} }");
        Settle();
        return Ads::AdscriptV8::CreateAdRequest().extras.value("npa") != "1";
    };
    // The first launch gets an empty answer and must stay non-personalised. The second asks again
    // and gets a real one, which the third reuses: two requests for three launches.
    FailNext("/consent", "empty");
    EXPECT_FALSE(launchIsPersonalised());
    EXPECT_TRUE(launchIsPersonalised());
    EXPECT_TRUE(launchIsPersonalised());
    EXPECT_EQ(RequestsTo("/consent"), 2);

    EXPECT_EQ(Ads::EUValidator::ReadAnswer(R"({"is_request_in_eea_or_unknown":  false})"), false);
    EXPECT_EQ(Ads::EUValidator::ReadAnswer(R"({"is_request_in_eea_or_unknown":true})"), true);
    // An answer cut off before its value counts as inside the region, the stricter reading.
    EXPECT_EQ(Ads::EUValidator::ReadAnswer(R"({"is_request_in_eea_or_unknown":)"), true);
}

TEST_F(AdsTest, APlayerWhoStartsAdFreeStillGetsVideosButNoOtherAds) {
    // Stored before the boot, the flag has to work without any profile being delivered. A cap of 0
    // rules out the cap as the reason for the missing interstitial.
    Preferences::SetInt("AdFree", 1);
    StartWith(R"({"adCapping": 0, "offline": {"restart": {"show": true}, "inGameBanner": {"show": true}}})");
    EXPECT_FALSE(Shows("testBanner"));
    EXPECT_FALSE(RestartShowsAd());

    AdScript::GetInstance()->ShowRewardedAd();
    Advance(0.1);
    EXPECT_TRUE(Shows("testVideo"));
}

TEST_F(AdsTest, TheEngineReportsWaitForThePrivacyPolicy) {
    Ads::EUValidator::InitStepOne();
    LoadTestScene("import Pexaro.Economy\nItem { EUValidator {} }");
    Settle();
    EXPECT_FALSE(EngineAnalytics::IsStarted());

    // Building the validator and letting it settle did not start the reports; this call does.
    Ads::EUValidator::GetInstane()->StartActions();
    EXPECT_TRUE(EngineAnalytics::IsStarted());
}

} // namespace
