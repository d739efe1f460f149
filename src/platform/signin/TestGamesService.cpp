#include "engine/time/Clock.h"
#include "platform/net/Reachability.h"
#include "platform/signin/IGamesService.h"
#include "platform/signin/TestSignIn.h"

namespace {

constexpr auto provider = "google";

/// Stands in for the games service. The test account that the player picks becomes the device's player.
class TestGamesService : public QObject, public IGamesService {
public:
    void SignInSilently(Callback<SignInStatus> onDone) override {
        // A phone comes with its owner's account; a desktop has to be told once.
        if (TestSignIn::Credential(provider).isEmpty())
            SignInManually(onDone);
        else
            Clock::After(0, {this, [onDone] { onDone(StatusOf(true)); }}, TimeBase::Real);
    }

    void SignInManually(Callback<SignInStatus> onDone) override {
        TestSignIn::Instance()->Ask(provider, {this, [onDone](bool chosen) { onDone(StatusOf(chosen)); }});
    }

    void RequestServerSideAccess(Callback<QString> onCode) override {
        Clock::After(0, {this, [onCode] { onCode(TestSignIn::Credential(provider)); }}, TimeBase::Real);
    }

private:
    static SignInStatus StatusOf(bool hasAccount) {
        if (!hasAccount)
            return SignInStatus::Canceled;
        return Reachability::IsReachable() ? SignInStatus::Success : SignInStatus::InternalError;
    }
};

} // namespace

std::unique_ptr<IGamesService> IGamesService::Create() {
    return std::make_unique<TestGamesService>();
}
