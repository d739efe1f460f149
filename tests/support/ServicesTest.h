#pragma once

#include "foundation/net/InternetConnectionTester.h"
#include "platform/Platform.h"
#include "platform/net/Reachability.h"
#include "services/Service.h"
#include "services/config/AllJsonController.h"
#include "services/config/Links.h"
#include "services/login/Login.h"
#include "services/login/PrivacyPolicy.h"
#include "services/profile/Profile.h"
#include "support/LocalServer.h"
#include "support/Printers.h"
#include "support/inspection/Time.h"

#include <gmock/gmock.h>

/// Runs the account services, without any screen, against a local server of the test's own.
class ServicesTest : public testing::Test {
protected:
    ServicesTest() { EXPECT_TRUE(Platform::Start({.dataFolder = Platform::DataFolder(), .serverUrl = server.Url()})); }
    ~ServicesTest() override { KelvoPlugins::ShutDownServices(); }

    /// As at a start of the app: only what was stored is left of any earlier run.
    void StartServices() {
        KelvoPlugins::ShutDownServices();
        BeforeServicesStart();
        KelvoPlugins::AllJsonController::UpdateAllJson();
        KelvoPlugins::Links::Init();
        KelvoPlugins::Login::Init();
        KelvoPlugins::Profile::Init();
    }

    /// Where a fixture subscribes, and starts services of its own.
    virtual void BeforeServicesStart() {}

    /// Starts the services, accepts the privacy policy and waits for the configuration document.
    void GetReadyToLogIn() {
        StartServices();
        KelvoPlugins::PrivacyPolicy::AcceptPrivacyPolicy();
        ASSERT_TRUE(AdvanceUntil(KelvoPlugins::Links::IsLinksUpdated));
    }

    void LogInAsGuest() {
        GetReadyToLogIn();
        KelvoPlugins::Login::AuthenticateDevice();
        ASSERT_TRUE(AdvanceUntil(KelvoPlugins::Login::IsAuthenticated));
        Settle();
    }

    /// Waits until no request is in flight.
    static void Settle() {
        EXPECT_TRUE(AdvanceUntil([] { return !Clock::OutsideWait::Any(); }));
    }

    /// The connectivity watcher notices at once.
    static void SetNetwork(bool on) {
        Reachability::SetOverride(on);
        InternetConnectionTester::IsInternetConnectionAvailable();
    }

    /// Spoils the next reply to a route: "status" (500), "garble", "empty", "drop" or "hang".
    void FailNext(const QString& route, const QString& how) {
        server.Control("fail", {{"route", route}, {"how", how}});
    }

    qsizetype RequestsTo(const QString& path) const { return server.Received({{"path", path}}).size(); }

    LocalServer server;
};
