/*
 * Takes the login through guest creation, token exchange, offline starts, linking, syncing,
 * switching, logout and recovery from bad or lost replies, against a test server. The login's
 * signals are written to `heard` as short texts; Heard waits for some, lets the services rest,
 * then returns and empties the list, so a test reads as an action followed by the signals it
 * caused. StartServices called again plays a restart of the app with its stored data kept. Faults
 * have to be set on the server before the call that is to meet them, and its request counts show
 * what was really sent.
 */
#include "support/ServicesTest.h"

#include "engine/core/Log.h"
#include "foundation/helpers/ApplicationHelper.h"
#include "foundation/timing/DateAndTimeHelper.h"
#include "platform/signin/TestSignIn.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/ProtectedValues.h"

#include <QDirIterator>

namespace {

using namespace KelvoPlugins;

/// Notes the login's signals as lines such as "login device" or "failed fb: why (-1)".
class LoginTest : public ServicesTest {
protected:
    // Runs at a start before any service can signal, so nothing is missed. Words still unread from
    // before a restart are dropped here.
    void BeforeServicesStart() override {
        heard.clear();
        Note(&Login::onLogin, "login");
        Note(&Login::onAuthenticated, "authenticated");
        Note(&Login::onAccountSwitched, "switched");
        Note(&Login::onLinkSuccess, "linked");
        Note(&Login::onUnlinkSuccess, "unlinked");
        Note(&Login::onSyncSuccess, "synced");
        NoteFailure(&Login::onAuthenticationFailed, "failed");
        NoteFailure(&Login::onlinkFailed, "link failed");
        NoteFailure(&Login::onUnlinkFailed, "unlink failed");
        NoteFailure(&Login::onSyncFailed, "sync failed");
        Note(&Login::onAccountAlreadyLinked, "taken");
        QObject::connect(Login::Events(), &Login::onNewAccountCreated, [this] { heard << "new"; });
        QObject::connect(Login::Events(), &Login::onLogout, [this] { heard << "logout"; });
    }

    void Note(auto signal, const QString& word) {
        QObject::connect(Login::Events(), signal,
                         [=, this](AccountType type) { heard << word + ' ' + ToString(type); });
    }

    void NoteFailure(auto signal, const QString& word) {
        QObject::connect(Login::Events(), signal, [=, this](AccountType type, const RequestError& error) {
            // The code can be the HTTP status, as in "busy (503)", or -1 when the failure carries
            // none.
            heard << QString("%1 %2: %3 (%4)")
                         .arg(word, ToString(type), error.GetErrorMessage())
                         .arg(error.GetErrorCode());
        });
    }

    /// What is heard from now until the services have come to rest.
    QString Heard() {
        // Words noted before the call count too, since the list is not cleared first. Taking the
        // list out leaves it empty, so the next call begins with what follows. If nothing at all
        // is heard in time, the test fails here.
        EXPECT_TRUE(AdvanceUntil([this] { return !heard.isEmpty(); }));
        Settle();
        return std::exchange(heard, {}).join(", ");
    }

    void BeAGuest() {
        LogInAsGuest();
        heard.clear();
    }

    static void Choose(const QString& account) {
        EXPECT_TRUE(TestSignIn::Instance()->IsOpen());
        TestSignIn::Instance()->Choose(account);
    }

    static QString MyId() { return Profile::GetMyProfileData()->id; }

    QStringList heard;
};

TEST_F(LoginTest, AGuestIsCreatedOnceAndReturnsByTokenExchange) {
    GetReadyToLogIn();
    EXPECT_FALSE(Login::IsPreviouslyLoggedIn());
    Login::AuthenticateDevice();
    EXPECT_EQ(Heard(), "authenticated device, new, login device, login device");
    EXPECT_TRUE(Login::IsNewAccount());
    EXPECT_EQ(MyId(), server.NewestAccountId());

    // The name is changed behind the app's back, so seeing it after the restart proves that the
    // profile was read from the server and not from a stored copy.
    server.Control("player", {{"id", MyId()}, {"name", "Renamed Elsewhere"}});
    StartServices();
    EXPECT_TRUE(Login::IsPreviouslyLoggedIn());
    EXPECT_EQ(Heard(), "authenticated token, login token");
    EXPECT_EQ(Profile::GetMyProfileData()->name, "Renamed Elsewhere");
    // The exchange signals itself as token, yet the account keeps the method it was made with.
    EXPECT_EQ(Login::GetLoggedInType(), AccountType::device);
    EXPECT_FALSE(Login::IsNewAccount());
    EXPECT_EQ(RequestsTo("/api/login/guest"), 1);
    EXPECT_EQ(RequestsTo("/api/login/refresh"), 1);
}

TEST_F(LoginTest, NoCredentialIsReadableInAFileOrTheLog) {
    QString exposed;
    // As the context of the connection, this ends it when the test does. Declared after `exposed`,
    // it goes first, so no late log line can reach a destroyed string.
    const QObject listener;
    QObject::connect(Log::Events(), &LogEvents::messageLogged, &listener,
                     [&](const LogMessage& line) { exposed += line.text; });
    BeAGuest();
    Login::LinkFacebook();
    Choose("Asha");
    EXPECT_EQ(Heard(), "linked fb");
    Preferences::Save();
    for (QDirIterator file(Platform::DataFolder(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        exposed += Files::Read(file.next()).value();

    // The player's id is expected among the text. Without this check, an empty `exposed` would
    // pass the search for secrets.
    ASSERT_TRUE(exposed.contains(MyId()));
    for (const QString& secret :
         {Login::GetAccessToken()->token, TestSignIn::Credential("fb"), ApplicationHelper::GetDeviceUniqueId(),
          ProtectedValues::GetRecord<LoginAccessToken>("refreshToken")->token})
        EXPECT_FALSE(exposed.contains(secret));
}

TEST_F(LoginTest, AnOfflineGuestTurnsRealWhenTheNetworkComes) {
    SetNetwork(false);
    StartServices();
    PrivacyPolicy::AcceptPrivacyPolicy();
    Login::AuthenticateDevice();
    EXPECT_EQ(Heard(), "login device, login device");
    EXPECT_EQ(Profile::GetMyProfileData()->name, "guest");
    EXPECT_EQ(Login::GetLoggedInType(), AccountType::offline);

    // Still offline, the restart logs the guest in again by itself. The network then trades it for
    // a server account, told as a switch.
    StartServices();
    EXPECT_EQ(Heard(), "login device");
    SetNetwork(true);
    EXPECT_EQ(Heard(), "switched device, authenticated device, new");
    EXPECT_EQ(MyId(), server.NewestAccountId());

    SetNetwork(false);
    EXPECT_EQ(Heard(), "logout");
    // Losing the network tells a logout but ends the authentication alone; the player stays logged
    // in, and the token serves when the network returns.
    EXPECT_TRUE(Login::IsLoggedIn() && !Login::IsAuthenticated());
    SetNetwork(true);
    EXPECT_EQ(Heard(), "authenticated token");
}

TEST_F(LoginTest, ALoginThatCannotStartSaysWhy) {
    StartServices();
    Login::AuthenticateDevice();
    PrivacyPolicy::AcceptPrivacyPolicy();
    Login::Authenticate(AccountType::none);
    Login::Authenticate(AccountType::token);
    Login::Authenticate(AccountType::apple);
    Login::AuthenticateFacebook();
    EXPECT_FALSE(TestSignIn::Instance()->IsOpen());
    // The list is read without letting time pass, so these refusals have to be signalled within
    // the calls. The first call came before the policy was accepted and is refused for that; the
    // others fail each for a reason of their own.
    EXPECT_THAT(std::exchange(heard, {}), testing::ElementsAre("failed device: Privacy policy not accepted (-1)",
                                                               "failed none: none login is not valid (-1)",
                                                               "failed token: Refresh token expired (-1)",
                                                               "failed apple: login reply is incomplete (-1)",
                                                               "failed fb: links not updated yet (-1)"));

    // A guest who was too early is let in when the addresses arrive.
    Login::AuthenticateDevice();
    EXPECT_EQ(Heard(), "failed device: Links are not updated yet (-1), authenticated device, new, login device");
}

TEST_F(LoginTest, AnUnansweredLoginHoldsUpOthersForTenSeconds) {
    GetReadyToLogIn();
    Login::AuthenticateFacebook();
    Login::AuthenticateDevice();
    EXPECT_EQ(Heard(), "failed device: Another login is in progress (-1)");

    // The sign-in opened above is never answered and keeps the login taken. Just past ten seconds
    // its hold ends, and the same method can be started anew.
    Advance(10.1);
    Login::AuthenticateFacebook();
    Choose("Asha");
    EXPECT_EQ(Heard(), "authenticated fb, new, login fb, login fb, login fb");
}

TEST_F(LoginTest, ABadReplyIsAFailureAndChangesNothing) {
    BeAGuest();
    const auto token = Login::GetAccessToken();
    const std::pair<QJsonObject, QString> cases[] = {
        {{{"how", "empty"}}, "response data is empty (-1)"},
        {{{"how", "garble"}}, "error while parsing data (-1)"},
        {{{"how", "status"}, {"status", 200}, {"body", QJsonObject{{"is_new", true}}}},
         "error while parsing data (-1)"},
        {{{"how", "status"}, {"status", 503}, {"body", QJsonObject{{"message", "busy"}}}}, "busy (503)"},
        {{{"how", "drop"}, {"times", 9}}, "Device Login Fail (-1)"}};
    for (auto [fault, failure] : cases) {
        fault["route"] = "/api/login/guest";
        server.Control("fail", fault);
        Login::AuthenticateDevice();
        EXPECT_EQ(Heard(), "failed device: " + failure);
        // Token and id stay those of the guest. An id equal to the newest account also shows that
        // no other account came into being.
        EXPECT_EQ(Login::GetAccessToken(), token);
        EXPECT_EQ(MyId(), server.NewestAccountId());
    }
}

TEST_F(LoginTest, ACountryLookupThatAnswersSomethingElseNeitherStopsNorSpoilsALogin) {
    const QString page = "<html><body>" + QString(150'000, 'x') + "</body></html>";
    const auto countrySent = [this] {
        return server.Received({{"path", "/api/login/guest"}}).last()["body"]["country"];
    };
    const QJsonObject lookups[] = {{{"how", "status"}, {"status", 200}, {"body", page}},
                                   {{"how", "status"}, {"status", 200}, {"body", "I"}},
                                   {{"how", "huge"}},
                                   {{"how", "hang"}}};
    GetReadyToLogIn();
    for (QJsonObject fault : lookups) {
        fault["route"] = "/country";
        server.Control("fail", fault);
        const qsizetype logins = RequestsTo("/api/login/guest");
        Login::AuthenticateDevice();
        // The login waits for the lookup. Fifteen seconds leave time for the hanging one to be
        // given up.
        EXPECT_TRUE(AdvanceUntil([&] { return RequestsTo("/api/login/guest") > logins; }, 15));
        Settle();
        EXPECT_TRUE(Login::IsAuthenticated());
        EXPECT_EQ(countrySent(), "") << fault["how"].toString().toStdString();
        EXPECT_EQ(Preferences::GetString("playerCountry"), "");
    }
    // Asked again, and a good answer is kept; a value that an earlier version kept of a page counts as none.
    Preferences::SetString("playerCountry", page.left(200));
    const qsizetype logins = RequestsTo("/api/login/guest");
    Login::AuthenticateDevice();
    EXPECT_TRUE(AdvanceUntil([&] { return RequestsTo("/api/login/guest") > logins; }));
    EXPECT_EQ(countrySent(), "in");
    EXPECT_EQ(Preferences::GetString("playerCountry"), "in");
    // Four bad lookups and a good one make five: each login asked once, and neither a failure nor
    // the spoilt stored value stopped the next from asking.
    EXPECT_EQ(RequestsTo("/country"), std::size(lookups) + 1);
}

using ServersClock = ServicesTest;

TEST_F(ServersClock, OnlyAFewDigitsAreTheServersTime) {
    // An optional tells an answer of 0 from no answer, which comes back as -1 and matches no case.
    const auto timeAnswered = [&](const QJsonObject& fault) {
        server.Control("fail", fault);
        std::optional<qint64> time;
        DateAndTimeHelper::GetCurrentTimeInEpochFromServer(server.Url() + "/time",
                                                           {qApp, [&](qint64 answer) { time = answer; }});
        EXPECT_TRUE(AdvanceUntil([&] { return time.has_value(); }));
        return time.value_or(-1);
    };
    // Blanks around the digits are accepted. Trailing markup, a minus sign, 100 digits or a huge
    // body give 0, and so do good digits under status 503.
    const std::pair<QJsonObject, qint64> cases[] = {
        {{{"how", "status"}, {"status", 200}, {"body", " 1700000000\n"}}, 1700000000},
        {{{"how", "status"}, {"status", 200}, {"body", "1700000000<html>"}}, 0},
        {{{"how", "status"}, {"status", 200}, {"body", "-1700000000"}}, 0},
        {{{"how", "status"}, {"status", 200}, {"body", QString(100, '1')}}, 0},
        {{{"how", "huge"}}, 0},
        {{{"how", "status"}, {"status", 503}, {"body", "1700000000"}}, 0}};
    for (auto [fault, time] : cases) {
        fault["route"] = "/time";
        EXPECT_EQ(timeAnswered(fault), time) << fault["body"].toString().left(20).toStdString();
    }
}

TEST_F(LoginTest, AFailedExchangeFallsBackToTheLastLoginMethod) {
    BeAGuest();
    for (const char* how : {"status", "garble"}) {
        FailNext("/api/login/refresh", how);
        // The start tries the stored token first. Its failure is not signalled; the guest login
        // that follows finds the same account, so no "new" is heard.
        StartServices();
        EXPECT_EQ(Heard(), "authenticated device, login device") << how;
    }
}

TEST_F(LoginTest, TokensAreRenewedInTimeEvenWithoutTheServersClock) {
    // Access tokens last 100 s and refresh tokens 250 s here, and the failing time route leaves
    // the app to its own clock.
    server.Control("tokens", {{"access", 100}, {"refresh", 250}});
    server.Control("fail", {{"route", "/time"}, {"how", "status"}, {"times", 2}});
    BeAGuest();
    const auto first = Login::GetAccessToken();
    Advance(60);
    EXPECT_EQ(Login::GetAccessToken(), first);
    // 60 s and 39 s more make 99, so the renewal has to come before the 100 s are over.
    EXPECT_TRUE(AdvanceUntil([&] { return Login::GetAccessToken() != first; }, 39));
    EXPECT_EQ(RequestsTo("/api/login/guest"), 1);

    // The refresh token runs out too, so within this stretch a second guest login has to take
    // place; like the renewal before, it is not signalled.
    Advance(155);
    Settle();
    EXPECT_GE(RequestsTo("/api/login/guest"), 2);
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(LoginTest, AfterALogoutNeitherALateReplyNorARestartBringsThePlayerBack) {
    BeAGuest();
    SetNetwork(false);
    SetNetwork(true);
    // The exchange after the network's return, this login and the name change may all be under way
    // when the logout comes, so their replies would arrive too late.
    Login::AuthenticateDevice();
    Profile::ChangeProfileName("Too Late");
    heard.clear();
    Login::Logout();
    // Deleted by hand, so that a late reply that stored the profile again would show in the check
    // below.
    Preferences::DeleteKey("Key_ProfileSaveData");
    EXPECT_EQ(Heard(), "logout");
    EXPECT_FALSE(Login::GetAccessToken());
    EXPECT_FALSE(Preferences::HasKey("Key_ProfileSaveData"));

    GetReadyToLogIn();
    Settle();
    EXPECT_FALSE(Login::IsPreviouslyLoggedIn());
}

TEST_F(LoginTest, SocialAccountsAreLinkedSyncedAndUnlinked) {
    BeAGuest();
    const QString id = MyId();
    Login::LinkFacebook();
    // The second call joins the first: one sign-in and one request, but both calls are told of the
    // result.
    Login::LinkFacebook();
    Choose("Asha");
    EXPECT_EQ(Heard(), "linked fb, linked fb");
    EXPECT_EQ(RequestsTo("/api/account/link/fb"), 1);
    Login::LinkGoogle();
    Choose("Bikram");
    EXPECT_EQ(Heard(), "linked google");
    // The first linked account took over as login method, and linking a second leaves that as it
    // is.
    EXPECT_EQ(Login::GetAuthenticatedType(), AccountType::fb);
    EXPECT_EQ(Profile::GetMyProfileData()->GetLinkedAccountCount(), 2);

    Login::SyncFacebook();
    EXPECT_EQ(Heard(), "synced fb");
    Login::Sync(AccountType::google, {SyncProperties::avatar});
    EXPECT_EQ(Heard(), "synced google");
    // The Google sync asked for the avatar alone, so the name is still the one from Facebook.
    EXPECT_EQ(Profile::GetMyProfileData()->name, "Asha Tester");
    EXPECT_EQ(MyId(), id);

    Login::UnlinkGoogle();
    EXPECT_EQ(Heard(), "unlinked google");
    EXPECT_EQ(Profile::GetMyProfileData()->GetLinkedAccountCount(), 1);

    Login::Logout();
    Login::AuthenticateFacebook();
    // No sign-in is chosen here, since the earlier one is remembered, and no "new" is heard: it is
    // the same account.
    EXPECT_EQ(Heard(), "logout, authenticated fb, login fb, login fb");
    EXPECT_EQ(MyId(), id);
}

TEST_F(LoginTest, UnlinkingTheMethodInUseMovesTheLoginToTheOtherOne) {
    BeAGuest();
    const QString id = MyId();
    Login::LinkFacebook();
    Choose("Asha");
    Heard();
    Login::LinkGoogle();
    Choose("Bikram");
    Heard();
    Login::UnlinkFacebook();
    EXPECT_EQ(Heard(), "unlinked fb");

    // With its tokens withdrawn the app cannot exchange one and has to log in through the account
    // still linked.
    server.Control("tokens", {{"revoke", "all"}});
    StartServices();
    EXPECT_THAT(Heard().toStdString(), testing::StartsWith("authenticated google"));
    EXPECT_EQ(MyId(), id);
}

TEST_F(LoginTest, AnAccountThatAnotherPlayerOwnsCanBeSwitchedTo) {
    server.Post("/api/login/google", {{"token", "test-google-carmen"}});
    // Read before the guest is made, as that one becomes the newest account.
    const QString owner = server.NewestAccountId();
    BeAGuest();
    Login::LinkGoogle();
    Choose("Carmen");
    EXPECT_EQ(Heard(), "taken google");
    // The refused link changed nothing; the switch needs this call of its own, which uses the
    // sign-in just made, as nothing is chosen again.
    Login::AuthenticateGoogle();
    EXPECT_EQ(Heard(), "switched google, authenticated google, login google");
    EXPECT_EQ(MyId(), owner);

    // With its tokens withdrawn, the next start signs in silently.
    server.Control("tokens", {{"revoke", "all"}});
    StartServices();
    EXPECT_EQ(Heard(), "authenticated google, login google");
}

TEST_F(LoginTest, FailedLinksLeaveTheGuestAsItWas) {
    GetReadyToLogIn();
    Login::LinkGoogle();
    Login::SyncFacebook();
    EXPECT_FALSE(TestSignIn::Instance()->IsOpen());
    EXPECT_EQ(Heard(), "link failed google: google link failed (-1), "
                       "sync failed fb: error while sending request to facebook (-1)");

    BeAGuest();
    Login::LinkGoogle();
    TestSignIn::Instance()->Cancel();
    EXPECT_EQ(Heard(), "link failed google: Link failed because got status Canceled (-1)");
    // An answer that cannot be read may come from a server that linked all the same: told once its profile shows.
    FailNext("/api/account/link", "empty");
    Login::LinkFacebook();
    Choose("Asha");
    // For 25 s nothing may be told, because the app cannot know yet whether the link was made.
    // Heard then waits for the failure itself.
    EXPECT_FALSE(AdvanceUntil([this] { return !heard.isEmpty(); }, 25));
    EXPECT_EQ(Heard(), "link failed fb: error while parsing data (-1)");
    FailNext("/api/account/unlink", "status");
    Login::UnlinkGoogle();
    EXPECT_EQ(Heard(), "unlink failed google: unlink failed (-1)");
    Login::Link(AccountType::token);
    EXPECT_EQ(Heard(), "link failed token: Can't link token account (-1)");
    EXPECT_EQ(Login::GetAuthenticatedType(), AccountType::device);
    EXPECT_EQ(Profile::GetMyProfileData()->GetLinkedAccountCount(), 0);
}

TEST_F(LoginTest, AStoredSocialTokenIsRefreshedInItsLastDayAndNotSentOnceExpired) {
    BeAGuest();
    Login::LinkFacebook();
    Choose("Asha");
    Heard();
    // The server refuses the stored token, which shows when it was the one sent.
    for (const auto& [hoursLeft, sent, kept] : {std::tuple{48, true, true}, {20, true, false}, {-1, false, false}}) {
        // At 48 h the token is outside its last day: it is sent and stays stored. At 20 h it is
        // still sent, but a new one takes its place in the store. At -1 h it has expired and is
        // replaced without being sent.
        const QString expiry = Clock::Now().addSecs(hoursLeft * 3600).toUTC().toString(Qt::ISODate);
        ProtectedValues::SetString("FacebookLoginData",
                                   R"({"facebookAccessToken":{"token":"stored","expireTime":")" + expiry + R"("}})");
        Login::SyncFacebook();
        EXPECT_EQ(Heard().endsWith("(403)"), sent) << hoursLeft;
        EXPECT_EQ(ProtectedValues::GetString("FacebookLoginData").contains("stored"), kept) << hoursLeft;
    }
}

} // namespace

namespace {

TEST_F(LoginTest, AGuestLoginWithoutAnAnswerIsTriedAgainUntilItGetsThrough) {
    GetReadyToLogIn();
    server.Control("fail", {{"route", "/api/login/guest"}, {"how", "status"}, {"times", 3}});
    Login::AuthenticateDevice();
    EXPECT_EQ(Heard(), "failed device: Failed on request (500)");
    // The failure is told once, yet the login counts as under way between tries.
    EXPECT_TRUE(Login::IsLoggingIn());
    // Again after 2, 4 and 8 s.
    EXPECT_FALSE(AdvanceUntil(Login::IsAuthenticated, 13.5));
    EXPECT_TRUE(Login::IsLoggingIn());
    EXPECT_TRUE(AdvanceUntil(Login::IsAuthenticated, 1));
    EXPECT_EQ(Heard(), "authenticated device, new, login device");
    EXPECT_FALSE(Login::IsLoggingIn());
    EXPECT_EQ(RequestsTo("/api/login/guest"), 4);
    EXPECT_EQ(MyId(), server.NewestAccountId());

    // Without a network there is nothing to try, and a logout ends the retries.
    SetNetwork(false);
    EXPECT_FALSE(Login::IsLoggingIn());
    server.Control("fail", {{"route", "/api/login"}, {"how", "status"}, {"times", 99}});
    SetNetwork(true);
    Settle();
    EXPECT_TRUE(Login::IsLoggingIn());
    Login::Logout();
    EXPECT_FALSE(Login::IsLoggingIn());
    const qsizetype tries = RequestsTo("/api/login/refresh") + RequestsTo("/api/login/guest");
    // Two minutes are far longer than the waits above, so a retry still pending would be counted.
    Advance(120);
    EXPECT_EQ(RequestsTo("/api/login/refresh") + RequestsTo("/api/login/guest"), tries);
}

TEST_F(LoginTest, ALinkOrUnlinkThatTheServerMadeWithoutAnAnswerIsTakenFromTheProfile) {
    BeAGuest();
    // The server links, and the answer is lost on the way: the link is told as made once the profile shows it.
    server.Control("fail", {{"route", "/api/account/link"}, {"how", "cut"}});
    Login::LinkFacebook();
    Choose("Asha");
    EXPECT_EQ(Heard(), "linked fb");
    EXPECT_EQ(Profile::GetMyProfileData()->GetLinkedAccountCount(), 1);
    EXPECT_EQ(Login::GetAuthenticatedType(), AccountType::fb);

    Login::LinkGoogle();
    Choose("Bikram");
    Heard();
    server.Control("fail", {{"route", "/api/account/unlink"}, {"how", "cut"}});
    Login::UnlinkFacebook();
    EXPECT_EQ(Heard(), "unlinked fb");
    EXPECT_EQ(Profile::GetMyProfileData()->GetLinkedAccountCount(), 1);
    EXPECT_EQ(Login::GetAuthenticatedType(), AccountType::google);

    // A name change that the server made after the app had given up is read in the next few seconds.
    server.Control("fail", {{"route", "/api/profile"}, {"how", "drop"}});
    Profile::ChangeProfileName("Lost Answer");
    Settle();
    // The dropped request never changed the name on the server, so the change is made here, as if
    // it had arrived late.
    server.Control("player", {{"id", MyId()}, {"name", "Lost Answer"}});
    EXPECT_TRUE(AdvanceUntil([] { return Profile::GetMyProfileData()->name == "Lost Answer"; }, 10));
}

TEST_F(LoginTest, ALinkOrUnlinkThatAnEndOfTheAppCutOffIsSettledAtTheNextStart) {
    BeAGuest();
    const QString id = MyId();
    // The server holds the request, the app ends meanwhile, and then the server carries it out.
    const auto endTheAppDuring = [&](const QString& route, const std::function<void()>& change) {
        server.Control("fail", {{"route", route}, {"how", "hold"}});
        change();
        // The request must have reached the server before the shutdown, and be released after it,
        // or there would be either nothing to carry out or an app still there to hear the answer.
        ASSERT_TRUE(AdvanceUntil([&] { return !server.Control("held").toArray().isEmpty(); }));
        KelvoPlugins::ShutDownServices();
        server.Control("release");
        heard.clear();
    };

    endTheAppDuring("/api/account/link/fb", [] {
        Login::LinkFacebook();
        Choose("Asha");
    });
    StartServices();
    EXPECT_TRUE(AdvanceUntil([] { return Login::GetAuthenticatedType() == AccountType::fb; }));
    Settle();
    heard.clear();
    Login::LinkGoogle();
    Choose("Bikram");
    EXPECT_EQ(Heard(), "linked google");

    // With a good token the profile read after the login settles it; without one, the fresh login takes the method
    // that is linked either way, never the one that may be gone.
    const auto unlinkCutOff = [&](AccountType unlinked, bool tokensRefused, AccountType remaining) {
        SCOPED_TRACE(ToString(unlinked).toStdString());
        ASSERT_EQ(Login::GetAuthenticatedType(), unlinked);
        endTheAppDuring("/api/account/unlink/" + ToString(unlinked), [=] { Login::Unlink(unlinked); });
        if (tokensRefused)
            server.Control("tokens", {{"revoke", "all"}});
        StartServices();
        EXPECT_TRUE(AdvanceUntil([=] { return Login::GetAuthenticatedType() == remaining; }));
        Settle();
        EXPECT_EQ(MyId(), id);
        EXPECT_EQ(Profile::GetMyProfileData()->GetLinkedAccountCount(), 1);
        heard.clear();
    };
    unlinkCutOff(AccountType::fb, false, AccountType::google);
    // The social network still knows the player, so no sign-in is asked for.
    Login::LinkFacebook();
    EXPECT_EQ(Heard(), "linked fb");
    unlinkCutOff(AccountType::google, true, AccountType::fb);
    // Still one account: none of the fresh logins made another.
    EXPECT_EQ(server.Control("accounts").toArray().size(), 1);
}

} // namespace
