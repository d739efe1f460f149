/*
 * Logs in through the shared test account question and derives its tokens from the credential that
 * TestSignIn stores. No login state is kept here: a stored credential means that a user is logged
 * in, also after a restart.
 */
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "platform/net/Reachability.h"
#include "platform/signin/ISocialNetwork.h"
#include "platform/signin/TestSignIn.h"

namespace {

constexpr auto provider = "fb";
constexpr int tokenLifetimeDays = 60;

/// Stands in for the social network: the player picks a test account, and stays logged in to it.
class TestSocialNetwork : public QObject, public ISocialNetwork {
public:
    void Initialize(Callback<> onReady) override {
        _initialized = true;
        Clock::After(0, onReady, TimeBase::Real);
    }

    bool IsInitialized() const override { return _initialized; }

    void ActivateApp() override { Log::Info("Test social network: the app has started"); }

    std::optional<SocialToken> CurrentToken() const override {
        const QString credential = TestSignIn::Credential(provider);
        if (credential.isEmpty())
            return std::nullopt;
        // The expiry is counted anew from the current time at each call, so a token read on day 10
        // runs to day 70.
        return SocialToken{credential, Clock::Now().addDays(tokenLifetimeDays)};
    }

    void LogIn(const QStringList&, Callback<SocialLoginResult> onDone) override {
        const auto answer = [this, onDone](bool chosen) {
            // When an account was chosen, its credential is already stored, so CurrentToken finds
            // the new one. A cancelled login gives no token, even if an earlier credential is
            // still stored.
            onDone(chosen ? SocialLoginResult{CurrentToken()} : SocialLoginResult{.error = "Test login cancelled"});
        };
        TestSignIn::Instance()->Ask(provider, {this, answer});
    }

    void RefreshToken(Callback<SocialLoginResult> onDone) override {
        const auto answer = [this, onDone] {
            // Network and credential are looked at when the answer is due, not when the refresh
            // was requested.
            const auto token = Reachability::IsReachable() ? CurrentToken() : std::nullopt;
            onDone({token, token ? "" : "Test token not refreshed"});
        };
        Clock::After(0, {this, answer}, TimeBase::Real);
    }

private:
    bool _initialized = false;
};

} // namespace

std::unique_ptr<ISocialNetwork> ISocialNetwork::Create() {
    return std::make_unique<TestSocialNetwork>();
}
