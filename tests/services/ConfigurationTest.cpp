/*
 * Starts the services against a test server and notes, as words, which configuration signals come
 * and in what order. BeforeServicesStart hooks up the listeners, and HeardAtStart then starts the
 * services, waits for rest and returns the words, so a test sets the server's faults or version
 * numbers first.
 */
#include "support/ServicesTest.h"

#include "foundation/hubs/GameManager.h"
#include "services/config/GameUpdateChecker.h"
#include "services/config/MaintenanceChecker.h"

namespace {

using namespace KelvoPlugins;

class Configuration : public ServicesTest {
protected:
    void BeforeServicesStart() override {
        heard.clear();
        const auto* document = AllJsonController::Events();
        QObject::connect(document, &AllJsonController::onAllJsonUpdated, [this] { heard << "document"; });
        QObject::connect(document, &AllJsonController::onAllJsonUpdateFailed, [this] { heard << "failed"; });
        QObject::connect(GameUpdateChecker::Events(), &GameUpdateChecker::onHardUpdateRequired,
                         [this] { heard << "hard"; });
        QObject::connect(GameUpdateChecker::Events(), &GameUpdateChecker::onSoftUpdateRequired,
                         [this] { heard << "soft"; });
    }

    QString HeardAtStart() {
        StartServices();
        Settle();
        return heard.join(' ');
    }

    QStringList heard;
};

TEST_F(Configuration, ABadDocumentIsFetchedAgainOnlyWhenTheNetworkReturns) {
    for (const char* how : {"status", "garble", "empty"}) {
        FailNext("/all-v12.json", how);
        EXPECT_EQ(HeardAtStart(), "failed") << how;
        // Five seconds without a new fetch show that time alone brings no retry.
        Advance(5);
        EXPECT_FALSE(AllJsonController::IsAllJsonFetched() || Links::IsLinksUpdated());
    }
    for (int returns = 0; returns < 2; ++returns) {
        SetNetwork(false);
        SetNetwork(true);
        Settle();
    }
    // Two returns of the network give one "document": once it is there, the second return
    // announces nothing more.
    EXPECT_EQ(heard.join(' '), "failed document");
    EXPECT_EQ(Links::prefix_server + Links::suffix_profile, server.Url() + "/api/profile");
}

TEST_F(Configuration, TheVersionBlockAsksForAnUpdate) {
    for (const auto& [current, hard, expected] :
         {std::tuple{40, 40, "document"}, {41, 40, "soft document"}, {45, 41, "hard document"}}) {
        // The results are those of an app numbered 40: at 40 nothing is asked, current 41 gives
        // the soft request, and a limit of 41 gives the hard one in place of the soft.
        server.Control("version", {{"current", current}, {"hard_upgrade_at", hard}});
        EXPECT_EQ(HeardAtStart(), expected);
    }
}

TEST_F(Configuration, EitherServerCanDeclareMaintenance) {
    HeardAtStart();
    EXPECT_FALSE(MaintenanceChecker::IsMaintenanceOn());
    GameManager::SetServerMaintenance(true);
    EXPECT_TRUE(MaintenanceChecker::IsMaintenanceOn());

    // The first source is cleared so that the version block alone accounts for the result.
    GameManager::SetServerMaintenance(false);
    server.Control("version", {{"maintenance", true}});
    HeardAtStart();
    EXPECT_TRUE(MaintenanceChecker::IsMaintenanceOn());
}

TEST_F(Configuration, ANewPrivacyPolicyHasToBeAcceptedAnew) {
    PrivacyPolicy::AcceptPrivacyPolicy();
    // Acceptance belongs to the version in force when it was given, here "0".
    PrivacyPolicy::SetPrivacyPolicyVersion("1");
    EXPECT_FALSE(PrivacyPolicy::IsPrivacyPolicyAccepted());
    EXPECT_TRUE(PrivacyPolicy::IsPrivacyPolicyAccepted("0"));
}

} // namespace
