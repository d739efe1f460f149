/*
 * Brings up the services from one static entry point, at three different moments. Most start at
 * once, friends and leaderboard wait for an authentication, and the inventory waits for the first
 * JSON update. The switches in _config are read before the services start, and the later handlers
 * look at them when their signal arrives.
 */
#include "app/startup/KelvoPlugin.h"

#include "economy/ads/AdRule.h"
#include "economy/currency/Currency.h"
#include "economy/inventory/Inventory.h"
#include "economy/review/RatingRule.h"
#include "economy/rewards/Achievement.h"
#include "economy/rewards/DailyReward.h"
#include "economy/rewards/RewardedAdReward.h"
#include "economy/shop/Shop.h"
#include "engine/core/Log.h"
#include "platform/storage/Files.h"
#include "services/Service.h"
#include "services/config/AllJsonController.h"
#include "services/config/Links.h"
#include "services/login/Login.h"
#include "services/profile/Profile.h"
#include "social/friends/Friends.h"
#include "social/leaderboards/Leaderboard.h"
#include "social/presence/ApiSocketHandler.h"
#include "social/presence/OwnPresence.h"

namespace KelvoPlugins {

void KelvoPlugin::Initialize() {
    auto& plugin = Service<KelvoPlugin>();
    // The exchange sets the flag and returns its old value in one step, so a second call stops
    // here and connects nothing twice.
    if (std::exchange(plugin._isInitialized, true)) {
        Log::Error("Plugin already initialized !!!");
        return;
    }
    // Connected before the update is requested, so that its signal cannot be missed. The
    // connection serves once: later updates do not start the inventory again.
    connect(AllJsonController::Events(), &AllJsonController::onAllJsonUpdated, &plugin,
            &KelvoPlugin::HandleAllJsonFetched, Qt::SingleShotConnection);
    AllJsonController::UpdateAllJson();
    plugin.FetchConfig();
    plugin.InitializePlugins();
}

void KelvoPlugin::FetchConfig() {
    const QByteArray text = Files::Read(":/assets/services.json").value_or(QByteArray());
    // Without a readable config the defaults stay, and as these are all true, every switched
    // service starts.
    if (const auto config = Json::Read<Values::ConfigData::ConfigObject>(text))
        _config = *config;
    else
        Log::Warning("Failed to fetch config");
}

void KelvoPlugin::InitializePlugins() {
    Links::Init();
    ApiSocketHandler::Init();
    Login::Init();
    Profile::Init();
    ShareOwnPresenceWithFriends();
    // The friends' controller, made at the first authentication, reads the lists at every later one itself.
    if (_config.Friends)
        connect(
            Login::Events(), &Login::onAuthenticated, this, [] { Friends::Init(); }, Qt::SingleShotConnection);
    // This connection stays, so the leaderboard is initialised again at each authentication,
    // unlike the friends above.
    connect(Login::Events(), &Login::onAuthenticated, this, [this] {
        if (_config.Leaderboard)
            Leaderboard::Init();
    });
    if (_config.Shop)
        Shop::Init();
    if (_config.DailyReward)
        DailyReward::Initialize();
    if (_config.RewardedAd)
        RewardedAdReward::Init();
    // These four have no switch and start whatever the config says.
    Currency::Init();
    AdRule::Init();
    Achievement::Init();
    InAppReview::RatingRule::Init();
}

void KelvoPlugin::HandleAllJsonFetched() {
    if (_config.Inventory)
        Inventory::Init();
}

} // namespace KelvoPlugins
