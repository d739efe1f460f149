#include "journeys/Steps.h"
#include "support/LocalServer.h"

namespace {

/// A page whose first load fails: the route that fails, how often, the page's tab, the name of the page's failure
/// message, and something that shows once it has loaded.
struct FailedPage {
    QString route;
    int times;
    QString tab;
    QString failed;
    QString loaded;
};

class LoadFailure : public testing::TestWithParam<FailedPage> {
protected:
    LocalServer server;
    Phone phone{{.server = server.Url()}};
};

TEST_P(LoadFailure, ThePageSaysSoAndLoadsOnRetry) {
    const FailedPage& page = GetParam();
    server.Control("fail", {{"route", page.route}, {"how", "status"}, {"times", page.times}});
    LogInAsGuest(phone);
    phone.UntilGone("connectButton");
    phone.Tap(page.tab);
    phone.Until(page.failed);
    EXPECT_FALSE(phone.Has(page.loaded));

    server.Control("fail", {{"route", page.route}, {"times", 0}});
    phone.Tap(page.failed + "Retry");
    phone.Until(page.loaded);
    EXPECT_FALSE(phone.Has(page.failed));
}

// A failed friends list is not an empty one, so its empty state is what shows once it loads.
INSTANTIATE_TEST_SUITE_P(Pages, LoadFailure,
                         testing::Values(FailedPage{"/api/shop", 1, "shopTab", "shopFailed", "buyAdFree"},
                                         FailedPage{"/api/inventory/unlockable", 1, "inventoryTab", "inventoryFailed",
                                                    "item_crown.pawn"},
                                         FailedPage{"/api/friends/", 1000, "friendsTab", "friendsFailed",
                                                    "friendListEmpty"}),
                         [](const testing::TestParamInfo<FailedPage>& info) {
                             return info.param.tab.toStdString();
                         });

} // namespace
