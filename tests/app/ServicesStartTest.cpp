#include "app/startup/KelvoPlugin.h"
#include "support/ServicesTest.h"

namespace {

/// The services as the app starts them.
class ServicesStart : public ServicesTest {};

} // namespace

TEST_F(ServicesStart, EachLoginReadsTheFriendListsOnce) {
    KelvoPlugins::ShutDownServices(); // Those of an app that an earlier test started.
    KelvoPlugins::KelvoPlugin::Initialize();
    KelvoPlugins::PrivacyPolicy::AcceptPrivacyPolicy();
    ASSERT_TRUE(AdvanceUntil(KelvoPlugins::Links::IsLinksUpdated));
    for (int login = 1; login <= 3; ++login) {
        KelvoPlugins::Login::AuthenticateDevice();
        ASSERT_TRUE(AdvanceUntil(KelvoPlugins::Login::IsAuthenticated));
        Settle();
        EXPECT_EQ(RequestsTo("/api/friends/normal"), login);
        EXPECT_EQ(RequestsTo("/api/friends/favorite"), login);
        KelvoPlugins::Login::Logout();
        Settle();
    }
}
