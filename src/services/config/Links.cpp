/*
 * Flattens the nested addresses of the configuration document into single fields. Init fills them
 * at once if the document is there, or else waits for the controller's signal. IsLinksUpdated
 * turns true after the first fill, and onLinksUpdated follows each one, so code that needs an
 * address should check the first and wait for the second.
 */
#include "services/config/Links.h"

#include "services/Service.h"
#include "services/config/AllJsonController.h"

namespace KelvoPlugins::Values {

Links::~Links() {
    // A default GameLinks holds empty strings, so this blanks each address that CopyFrom sets.
    CopyFrom({});
}

Links* Links::Events() {
    return &Service<Links>();
}

void Links::Init() {
    // The controller announces a document when it arrives, so waiting for the signal with one
    // already in hand could leave the fields empty. Calling Init again then refills them and emits
    // onLinksUpdated once more.
    if (const auto document = AllJsonController::GetFetchedAllJson())
        Events()->Fill(*document);
    else
        connect(AllJsonController::Events(), &AllJsonController::onAllJsonUpdated, Events(), &Links::Fill,
                Qt::UniqueConnection);
}

bool Links::IsLinksUpdated() {
    return Events()->_isLinksUpdated;
}

void Links::Fill(const AllJsonDto& document) {
    CopyFrom(document.links);
    // Set between the copy and the signal, so a listener finds both the flag and the addresses
    // ready.
    _isLinksUpdated = true;
    emit onLinksUpdated();
}

// An address added to Links needs a line here, which also lets the destructor blank it.
void Links::CopyFrom(const AllJson::Model::GameLinks& links) {
    prefix_server = links.prefix.api_server;
    prefix_image = links.prefix.image_server;
    prefix_socket_friends = links.prefix.socket_friends;
    suffix_socket_friends = links.suffix.socket.friends_server;
    suffix_guest_login = links.suffix.login.guest_login;
    suffix_fb_login = links.suffix.login.fb_login;
    suffix_google_login = links.suffix.login.google_login;
    suffix_refresh_token = links.suffix.login.refresh_token;
    suffix_account_link = links.suffix.login.account_link;
    suffix_account_unlink = links.suffix.login.account_unlink;
    suffix_account_sync = links.suffix.login.account_sync;
    suffix_account_delete = links.suffix.login.account_delete;
    suffix_profile = links.suffix.player.profile;
    suffix_get_profile = links.suffix.player.get_profile;
    suffix_profile_list = links.suffix.player.profile_list;
    suffix_profile_search = links.suffix.player.profile_search;
    suffix_friends = links.suffix.friends.friends;
    suffix_friends_requests = links.suffix.friends.friends_requests;
    suffix_friends_request = links.suffix.friends.friends_request;
    suffix_pending_friend_request = links.suffix.friends.pending_friend_request;
    suffix_add_fav_friend = links.suffix.friends.add_fav_friend;
    suffix_delete_friend = links.suffix.friends.delete_friend;
    suffix_leaderboard = links.suffix.leaderboard;
    suffix_daily_rewards_list = links.suffix.rewards.daily_rewards_list;
    suffix_reward_claim_daily = links.suffix.rewards.claim_daily;
    // The source is get_rewards, despite the shorter name.
    suffix_reward = links.suffix.rewards.get_rewards;
    suffix_claim_ad_rewards = links.suffix.rewards.claim_ad_rewards;
    claim_free = links.suffix.rewards.claim_free;
    suffix_inventory_items = links.suffix.inventory.user;
    suffix_inventory_unlockable_list = links.suffix.inventory.unlockable_list;
    suffix_inventory_unlock = links.suffix.inventory.unlock;
    suffix_inventory_equip = links.suffix.inventory.equip;
    suffix_invetory_equip_Item_List = links.suffix.inventory.equip_List;
    suffix_listIAPItems = links.suffix.iap.iap_items;
    request_country_name = links.request_country_name;
    UnixTimeUrl = links.unix_time;
}

} // namespace KelvoPlugins::Values
