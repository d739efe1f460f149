#include "journeys/Steps.h"
#include "support/LocalServer.h"

namespace {

/// A page whose first load fails says so, and loads when asked again.
class LoadFailure : public testing::Test {
protected:
    void FailAtLogin(const QString& route, int times) {
        server.Control("fail", {{"route", route}, {"how", "status"}, {"times", times}});
        LogInAsGuest(phone);
        phone.UntilGone("connectButton");
    }

    void Heal(const QString& route) { server.Control("fail", {{"route", route}, {"times", 0}}); }

    LocalServer server;
    Phone phone{{.server = server.Url()}};
};

TEST_F(LoadFailure, ShopSaysItFailedAndRetries) {
    FailAtLogin("/api/shop", 1);
    phone.Tap("shopTab");
    phone.Until("shopFailed");
    EXPECT_FALSE(phone.Has("buyAdFree"));
    Heal("/api/shop");
    phone.Tap("shopFailedRetry");
    phone.Until("buyAdFree");
    EXPECT_FALSE(phone.Has("shopFailed"));
}

TEST_F(LoadFailure, InventorySaysItFailedAndRetries) {
    FailAtLogin("/api/inventory/unlockable", 1);
    phone.Tap("inventoryTab");
    phone.Until("inventoryFailed");
    EXPECT_FALSE(phone.Has("inventoryLoading"));
    Heal("/api/inventory/unlockable");
    phone.Tap("inventoryFailedRetry");
    phone.Until("item_crown.pawn");
    EXPECT_FALSE(phone.Has("inventoryFailed"));
}

TEST_F(LoadFailure, FriendsSayTheyFailedRatherThanThatThereAreNone) {
    FailAtLogin("/api/friends/", 1000);
    phone.Tap("friendsTab");
    phone.Until("friendsFailed");
    EXPECT_FALSE(phone.Has("friendListEmpty"));
    Heal("/api/friends/");
    phone.Tap("friendsFailedRetry");
    phone.Until("friendListEmpty");
    EXPECT_FALSE(phone.Has("friendsFailed"));
}

} // namespace
