/**
 * The address book of the configuration document. The app joins prefix and suffix with no separator, so a suffix that
 * takes an id ends in "/". Members that the app never requests are empty.
 */
export function linksOf(url) {
  return {
    prefix: {
      api_server: `${url}/api/`,
      image_server: `${url}/pictures/`,
      socket_gameplay: url,
      socket_friends: url,
    },
    suffix: {
      login: {
        guest_login: 'login/guest',
        fb_login: 'login/fb',
        google_login: 'login/google',
        refresh_token: 'login/refresh',
        apple_login: '',
        account_link: 'account/link/',
        account_unlink: 'account/unlink/',
        account_linked_list: '',
        account_sync: 'account/sync/',
        account_delete: 'account/delete',
      },
      player: {
        profile: 'profile',
        get_profile: 'players/',
        profile_list: 'players',
        profile_search: 'search',
        profile_photo: '',
        get_profile_stats: '',
        post_profile_stats: '',
        set_old_profile_stats: '',
      },
      friends: {
        friends: 'friends/',
        friends_requests: 'requests/',
        friends_request: 'requests/',
        pending_friend_request: 'requests/',
        add_fav_friend: 'friends/',
        delete_friend: 'friends/',
      },
      rewards: {
        claim_daily: 'rewards/daily',
        get_rewards: 'rewards',
        daily_rewards_list: 'rewards/days',
        claim_ad_rewards: 'rewards/ad',
        offers: '',
        offers_claim: '',
        claim_free: 'rewards/free',
      },
      socket: { gameplay: '/gameplay/', gameplay_constants: '', friends_server: '/presence/' },
      inventory: {
        user: 'inventory',
        all: '',
        unlockable_list: 'inventory/unlockable',
        unlock: 'inventory/unlock/',
        equip: 'inventory/equip',
        equip_List: 'inventory/equipped',
      },
      ads: { ironsource_verification: '' },
      back_office: { coin_update_backoffice: '' },
      iap: { iap_items: 'shop' },
      leaderboard: 'leaderboard',
    },
    request_country_name: `${url}/country`,
    ads_type_from_server_url: '',
    point_value_rule_server_url: '',
    company: {
      privacy_policy: `${url}/privacy`,
      company_website_link: `${url}/`,
      feedback: `${url}/`,
      kelvo_team: `${url}/`,
    },
    unix_time: `${url}/time`,
  };
}
