/*
 * Keeps the service addresses as static strings that other code reads directly, beside one QObject
 * that carries the ready flag and the update signal. Country, for instance, passes
 * request_country_name straight to Rest, while LoginController asks IsLinksUpdated before it logs
 * in on the network's return.
 */
#pragma once

#include "services/config/AllJsonDto.h"

#include <QObject>

namespace KelvoPlugins::Values {

/// The addresses of the configuration document as one flat table, empty until the document has arrived.
class Links : public QObject {
    Q_OBJECT
public:
    ~Links() override;

    static Links* Events();
    static void Init();
    // Code that may run before the document has arrived asks this first, since an unfilled string
    // is merely empty and reading it raises no error.
    static bool IsLinksUpdated();

    // One copy serves the whole program. Nothing here locks the strings, so reading and filling
    // them belong on the same thread.
    static inline QString prefix_server;
    static inline QString prefix_image;
    static inline QString prefix_socket_friends;
    static inline QString suffix_socket_friends;
    static inline QString suffix_guest_login;
    static inline QString suffix_fb_login;
    static inline QString suffix_google_login;
    static inline QString suffix_refresh_token;
    static inline QString suffix_account_link;
    static inline QString suffix_account_unlink;
    static inline QString suffix_account_sync;
    static inline QString suffix_account_delete;
    static inline QString suffix_profile;
    static inline QString suffix_get_profile;
    static inline QString suffix_profile_list;
    static inline QString suffix_profile_search;
    static inline QString suffix_friends;
    static inline QString suffix_friends_requests;
    static inline QString suffix_friends_request;
    static inline QString suffix_pending_friend_request;
    static inline QString suffix_add_fav_friend;
    static inline QString suffix_delete_friend;
    static inline QString suffix_leaderboard;
    static inline QString suffix_daily_rewards_list;
    static inline QString suffix_reward_claim_daily;
    static inline QString suffix_reward;
    static inline QString suffix_claim_ad_rewards;
    static inline QString claim_free;
    static inline QString suffix_inventory_items;
    static inline QString suffix_inventory_unlockable_list;
    static inline QString suffix_inventory_unlock;
    static inline QString suffix_inventory_equip;
    static inline QString suffix_invetory_equip_Item_List;
    static inline QString suffix_listIAPItems;
    static inline QString request_country_name;
    static inline QString UnixTimeUrl;

signals:
    // Carries no addresses: a slot reads the static strings itself.
    void onLinksUpdated();

private:
    void Fill(const AllJsonDto& document);
    static void CopyFrom(const AllJson::Model::GameLinks& links);

    // Belongs to the object, unlike the strings, so it is reached through an instance.
    bool _isLinksUpdated = false;
};

} // namespace KelvoPlugins::Values

namespace KelvoPlugins {
using Values::Links;
} // namespace KelvoPlugins
