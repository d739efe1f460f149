/*
 * Tests the queue of promotional popups: which one is shown at which event, how its chance is
 * rolled and what a change of scene does to it. Cached puts a small bundle into the cache and
 * describes it, Deliver hands the list to the controller as JSON, the events trigger it, and Shown
 * reads the name on screen.
 */
#include "engine/core/Random.h"
#include "foundation/hubs/PopupEvents.h"
#include "screens/popups/PopupController.h"
#include "support/TestScene.h"
#include "tools/bundles/BundleCache.h"

using namespace Downloader::BundleDownloader::Scripts;

namespace {

class Popups : public testing::Test {
protected:
    Popups() { LoadTestScene("import Pexaro.Screens; Item { PopupLayer {} }"); }

    /// A popup that shows its own name, from a bundle that is in the cache.
    static PopupDto Cached(const QString& name, EPopupType type, float chance = 100) {
        const BundleElement text{.type = "text", .width = 400, .height = 100, .text = name};
        const QByteArray bytes =
            "{\"templates\":[" + Json::Write(BundleTemplate{name, 400, 400, "", {text}}).toUtf8() + "]}";
        // The checksum returned below is taken from the very bytes written here, and the hash
        // number is the same "1"; both describe the cached copy, so the entry and the file must
        // change together.
        BundleCache::Write({.bundleHashNo = "1", .bundleName = name}, bytes);
        return {name, type, {{"1", BundleCache::Crc32(bytes), "", name}}, chance};
    }

    static void Deliver(const QString& json) { FindComponent<PopupController>()->OnGamePopupUpdated(json); }

    // Gives the popup a second to appear. An empty string means that none is showing.
    static QString Shown() {
        Advance(1);
        const QQuickItem* text = Screen::Find("promoText_0");
        return text ? Screen::TextOf(text) : QString();
    }

    // Initialised before the constructor body loads the scene, so Events() has to work before
    // PopupLayer exists.
    PopupEvents& events = *PopupEvents::Events();
};

} // namespace

TEST_F(Popups, OnlyTheHeadOfTheQueueIsConsideredAndClosingOneRollsForTheNext) {
    // A broken list comes first and must not keep the controller from taking the valid one after
    // it.
    Deliver("[{");
    Deliver(Json::Write(QList{Cached("shop", EPopupType::ShopPopup), Cached("<b>again", EPopupType::ShopPopup),
                              Cached("home", EPopupType::HomePopup)}));
    // The queue is shop, again, home. Opening the menu shows nothing, because the head is a shop
    // popup and the home popup behind it is not considered.
    emit events.OnMainMenuOpened();
    EXPECT_EQ(Shown(), "");
    emit events.OnShopPressed();
    EXPECT_EQ(Shown(), "shop");
    Tap("promoClose");
    EXPECT_EQ(Shown(), "<b>again");
    Tap("promoClose");
    EXPECT_EQ(Shown(), "");
    emit events.OnMainMenuOpened();
    EXPECT_EQ(Shown(), "home");
}

TEST_F(Popups, AFailedRollKeepsThePopupForTheNextTime) {
    Deliver(Json::Write(QList{Cached("home", EPopupType::HomePopup, 50)}));
    // With a chance of 50 the first roll, 0.515, fails and the second, 0.505, passes, although it
    // too is just above one half.
    Random::Script({0.515f, 0.505f});
    emit events.OnMainMenuOpened();
    EXPECT_EQ(Shown(), "");
    emit events.OnMainMenuOpened();
    EXPECT_EQ(Shown(), "home");
}

TEST_F(Popups, NoPopupFollowsThePlayerIntoTheNextScene) {
    LoadTestScene("Item {}", 2);
    Deliver(Json::Write(QList{Cached("open", EPopupType::HomePopup), Cached("late", EPopupType::ShopPopup)}));
    emit events.OnMainMenuOpened();
    EXPECT_EQ(Shown(), "open");
    // Asks for the second popup just before the scene changes; neither it nor the open one may be
    // seen afterwards.
    emit events.OnShopPressed();
    LoadTestScene("Item {}", 3);
    EXPECT_EQ(Shown(), "");
}
