/** The tunable values that the server starts with. Each server gets its own copy, which test controls may change. */
export function defaultSettings() {
  return {
    version: { current: 40, hard_upgrade_at: 40, maintenance: false },
    constants: {
      ad_reward_time: 300,
      new_guest_user: 0,
      fb_login_offer: 0,
      fb_link_offer: 0,
      fb_login_prompt_interval: 0,
      game_point_min: 0,
      app_share_message: 'Play Ludo and Snakes & Ladders with me on Pexaro!',
      ad_reward_item: 'coin',
      ad_reward_amount: 150,
      free_coins: 500,
      FetchCurrencyOnly: false,
    },
    'review-rule': { version: 1, minWin: 3, shouldShow: true },
    rewards: { dailyPaused: false },
    consent: { is_request_in_eea_or_unknown: false },
    'ad-rule': {
      adaptiveBanner: true,
      adCapping: 120,
      bannerRefreshTime: 60,
      dailyRewardAdLimit: 5,
      main_menu: { bannerAdMainMenu: placement(false), bannerPosition: BOTTOM },
      online: matchAds({ restart: false }),
      offline: matchAds({ restart: true }),
      friends: matchAds({ restart: false }),
    },
  };
}

const BOTTOM = 1;

function placement(show) {
  return { show, adNetwork: '' };
}

function matchAds({ restart }) {
  return {
    start: placement(false),
    restart: placement(restart),
    exitConfirmation: placement(false),
    inGameBanner: placement(false),
    bannerPosition: BOTTOM,
  };
}

/** Level n + 1 begins at entry n: 0, 100, 250, 450, ... */
export const XP_FOR_LEVEL = Array.from({ length: 101 }, (_, n) => 25 * n * (n + 3));

/** Change with care: with poor values an offline Ludo game never ends. */
export const DICE_TUNING = {
  minKillChanceForBot: 0.1,
  maxKillChanceForBot: 0.5,
  maxHelpAssist: 100,
  progressGapMultiplier: 0.2,
  rankAmountChangeMultiplier: 0.02,
  chanceToKillOtherBotPawnsByBot: 0.3,
  diceData: {
    maxDiceRepeatAllowed: 2,
    sixProbChance: [0, 0, 0.02, 0.05, 0.1, 0.15, 0.25, 0.4, 0.6, 1],
    moveProbChance: [0.05, 0.15, 0.3, 0.5, 0.75, 1],
    offlineData: [
      { gameCount: 1, favourValue: 40, unFavourValue: -40 },
      { gameCount: 3, favourValue: 30, unFavourValue: -30 },
      { gameCount: 10, favourValue: 20, unFavourValue: -20 },
      { gameCount: 25, favourValue: 10, unFavourValue: -10 },
      { gameCount: 50, favourValue: 0, unFavourValue: 0 },
    ],
    onlineBetData: [],
  },
};
