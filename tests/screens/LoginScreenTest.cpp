/*
 * Runs the login screen with its surrounding managers and follows a player from there into the
 * menu. The fixture registers three near-empty scenes, starts the services and loads the login
 * scene at index 1, so a change of scene shows up as a new active index. Most tests accept the
 * privacy policy, authenticate the device and then wait for a state before they check rewards,
 * dialogs, toasts or recorded events. Connection losses are produced either at the gameplay server
 * flag or for the whole network.
 */
#include "board/saves/OnBoardingChecker.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "platform/storage/Files.h"
#include "platform/telemetry/FileTelemetry.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/signin/TestSignIn.h"
#include "screens/login/AutoGoogleLoginHandler.h"
#include "services/config/GameUpdateChecker.h"
#include "support/ServicesTest.h"
#include "support/TestScene.h"

using namespace KelvoPlugins;

namespace {

class LoginScreen : public ServicesTest {
protected:
    LoginScreen() {
        const QUrl empty = QmlFile("Foundation/dialogs/DialogLayer.qml");
        // The position in this list is the scene index that InMenu and LoadScene use: Boot is 0,
        // Login 1 and MainMenu 2.
        SceneManager::SetScenes({{"Boot", empty}, {"Login", empty}, {"MainMenu", empty}});
        StartServices();
        LoadTestScene(R"(
            import Pexaro.Foundation; import Pexaro.Board; import Pexaro.Screens
            Item {
                Item { SceneLoader {} }
                Item { TelemetryInit {} }
                Item { OnBoardingChecker {} }
                Item { DonotDestroy {} InternetConnectionDialogueManager {} UpdateChecker {} }
                Item { LocalizationManager {} }
                Item { AutoGoogleLoginHandler { objectName: "automatic" } }
                PlayerDetailsManager {}
                SplashLoginManager {}
                DialogLayer {}
            })",
                      1);
        // An EXPECT, because the ASSERT macros of GoogleTest contain a return and cannot be used
        // in a constructor.
        EXPECT_TRUE(AdvanceUntil(Links::IsLinksUpdated));
    }

    static bool InMenu() { return SceneManager::ActiveIndex() == 2; }
    static bool HasToast() { return Screen::Find("toast"); }
};

} // namespace

TEST_F(LoginScreen, ANewPlayerIsTakenToTheMenuWithAPresetMatchAndRewardedOnce) {
    int rewards = 0;
    QObject::connect(OnBoardingChecker::Instance(), &OnBoardingChecker::OnProvideOnBoardingReward, [&] { ++rewards; });
    // The test holds on to this one match object. The values set here differ from the preset on
    // purpose, and the checks in the menu read the same object, so the preset has to be written
    // into it and not into a replacement.
    const auto match = PlayerDetailsManager::PlayerData();
    match->noOfPawns = 4;
    match->playerInfos[1].playerType = EPlayerType::Empty;

    PrivacyPolicy::AcceptPrivacyPolicy();
    Login::AuthenticateDevice();
    ASSERT_TRUE(AdvanceUntil(InMenu));
    EXPECT_EQ(match->noOfPawns, 2);
    EXPECT_EQ(match->playerInfos[1].playerType, EPlayerType::Bot);
    EXPECT_EQ(rewards, 0);
    // The reward does not come on arrival but within the next two seconds, hence the check for
    // zero before and for one after.
    Advance(2);
    EXPECT_EQ(rewards, 1);

    // Reading the saved data again and entering the menu a second time must not bring the reward
    // back.
    OnBoardingChecker::Instance()->LoadData();
    SceneManager::LoadScene(2);
    Advance(3);
    EXPECT_EQ(rewards, 1);
}

TEST_F(LoginScreen, AnUpdateIsOfferedInTheMenuInTheGamesOwnWords) {
    // The update is announced before anyone has logged in, so the announcement has to be kept
    // until the menu is there.
    emit GameUpdateChecker::Events()->onSoftUpdateRequired();
    PrivacyPolicy::AcceptPrivacyPolicy();
    Login::AuthenticateDevice();
    ASSERT_TRUE(AdvanceUntil(Login::IsAuthenticated));
    Advance(0.6); // The profile has arrived, and the login screen is still up.
    EXPECT_FALSE(Screen::Find("alertText"));

    ASSERT_TRUE(AdvanceUntil(InMenu));
    ASSERT_TRUE(AdvanceUntil([] { return Screen::Find("alertText"); }));
    EXPECT_EQ(Screen::TextOf(Screen::Find("alertText")),
              "A new version of the game is available , do you wish to update ?");
}

TEST_F(LoginScreen, TheAutomaticLoginFallsBackOnAGuestAccountFromTheMenu) {
    Named<AutoGoogleLoginHandler>("automatic")->StartAutoLogin();
    Advance(1);
    EXPECT_FALSE(PrivacyPolicy::IsPrivacyPolicyAccepted());
    Tap("alertYes");
    // Accepting the alert leads to the menu with the sign-in window open on top. Cancelling that
    // window is what makes the login fall back on the device account.
    ASSERT_TRUE(AdvanceUntil([] { return InMenu() && TestSignIn::Instance()->IsOpen(); }));
    TestSignIn::Instance()->Cancel();
    ASSERT_TRUE(AdvanceUntil(Login::IsAuthenticated));
    EXPECT_EQ(Login::GetAuthenticatedType(), AccountType::device);
}

TEST_F(LoginScreen, OnlyALossOfConnectionThatLastsIsAnnounced) {
    PrivacyPolicy::AcceptPrivacyPolicy();
    Login::AuthenticateDevice();
    ASSERT_TRUE(AdvanceUntil(Login::IsAuthenticated));
    GameManager::SetLoggedInToGameplayServer(true);
    GameManager::SetLoggedInToGameplayServer(false);
    // The loss lasts 1.5 seconds before the connection returns. The extra second goes past the
    // moment at which a lasting loss would have been announced, so a delayed check that ignored
    // the return would be caught.
    Advance(1.5);
    GameManager::SetLoggedInToGameplayServer(true);
    Advance(1);
    EXPECT_FALSE(HasToast());

    SetNetwork(false);
    // Brackets the delay: no toast after 1.5 seconds, a toast after 2.5.
    Advance(1.5);
    EXPECT_FALSE(HasToast());
    Advance(1);
    EXPECT_TRUE(HasToast());

    // The new scene brings a fresh DialogLayer, and the mode is changed before the connection
    // drops, so the loss is judged as happening in an offline match.
    LoadTestScene("import Pexaro.Foundation; DialogLayer {}", 3);
    PlayerDataHandler::GetPlayerData()->gameMode = EGameMode::Cpu;
    GameManager::SetLoggedInToGameplayServer(false);
    Advance(2.5);
    EXPECT_FALSE(HasToast()) << "an offline match needs no network";
}

TEST_F(LoginScreen, ALostGameServerIsAnnouncedButALogoutIsNot) {
    PrivacyPolicy::AcceptPrivacyPolicy();
    Login::AuthenticateDevice();
    ASSERT_TRUE(AdvanceUntil(Login::IsAuthenticated));
    GameManager::SetLoggedInToGameplayServer(true);
    // The order matters: the logout comes before the connection drops, which marks the loss as
    // intended.
    Login::Logout();
    GameManager::SetLoggedInToGameplayServer(false);
    Advance(2.5);
    EXPECT_FALSE(HasToast()) << "the logout closed the connection on purpose";

    // After a new login a loss counts again, so the exemption made for the logout must not outlast
    // it.
    Login::AuthenticateDevice();
    ASSERT_TRUE(AdvanceUntil(Login::IsAuthenticated));
    GameManager::SetLoggedInToGameplayServer(true);
    GameManager::SetLoggedInToGameplayServer(false);
    Advance(2.5);
    EXPECT_TRUE(HasToast());
}

TEST_F(LoginScreen, EachLoginIsRecordedOnceAlsoBeforeTheAnalyticsHaveStarted) {
    // Counts the event in the telemetry file itself. A file that does not exist yet counts as
    // zero.
    const auto recorded = [] {
        return QString::fromUtf8(Files::Read(FileTelemetry::Path()).value_or(QByteArray())).count("USER_LOGGEDIN");
    };
    PrivacyPolicy::AcceptPrivacyPolicy();
    Login::AuthenticateDevice();
    ASSERT_TRUE(AdvanceUntil(Login::IsAuthenticated));
    Settle();
    // The login is already complete at this point, so its event has to be held back until
    // telemetry can be used, and then written once.
    TelemetryInit::GetInstance()->Initialize();
    ASSERT_TRUE(AdvanceUntil(TelemetryInit::CanUseTelemetry));
    Advance(1);
    EXPECT_EQ(recorded(), 1);

    // The network lost and back: a login again.
    SetNetwork(false);
    Advance(1);
    EXPECT_EQ(recorded(), 1);
    SetNetwork(true);
    ASSERT_TRUE(AdvanceUntil(Login::IsAuthenticated));
    Settle();
    EXPECT_EQ(recorded(), 2);
    EXPECT_TRUE(Files::Read(FileTelemetry::Path())->contains(R"("LOGIN_TYPE":"token")"));
}
