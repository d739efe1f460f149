/*
 * Checks that a popup set up on the server greets a player after a match and not at login, and
 * that a damaged bundle leaves the menu in use without it.
 */
#include "journeys/MatchSteps.h"
#include "support/LocalServer.h"

#include <QJsonDocument>

namespace {

void VisitAMatch(Phone& phone) {
    StartComputerMatch(phone);
    for (const char* control : {"pause", "exitMatch", "exitYes"})
        phone.Tap(control);
    ReachMenu(phone);
}

} // namespace

TEST(PromotionalPopup, GreetsAPlayerBackFromAMatch) {
    LocalServer server;
    server.Control("popup");
    Phone phone({.server = server.Url()});
    LogInAsGuest(phone);
    EXPECT_FALSE(phone.Has("promoClose"));

    VisitAMatch(phone);
    phone.Tap("promoClose");
    phone.UntilGone("promoClose");
    phone.Tap("shopTab");
}

TEST(PromotionalPopup, ADamagedBundleShowsNothing) {
    LocalServer server;
    server.Control("popup");
    server.Control("fail", {{"route", "/bundles/"}, {"how", "garble"}, {"times", 100}});
    Phone phone({.server = server.Url()});
    LogInAsGuest(phone);

    VisitAMatch(phone);
    // Without this wait the popup could be missing simply because its bundle had not been asked
    // for yet; the pause after it leaves time to appear.
    phone.UntilTrue("the bundle was asked for", [&](const ScreenContents&) {
        return QJsonDocument(server.Received({{"method", "GET"}})).toJson().contains("/bundles/");
    });
    phone.Wait(5);
    EXPECT_FALSE(phone.Has("promoClose"));
    phone.Tap("shopTab");
}
