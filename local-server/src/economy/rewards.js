import { HttpError, unixTime } from '../core/http.js';
import { imageRecord } from '../tools/pictures.js';
import { rewardRecords } from './records.js';

const HOUR = 3600;
const DAILY_WAIT = 24 * HOUR;
const FREE_COINS_WAIT = 4 * HOUR;

const DAYS = [
  { art: 'currency/coin', amounts: { coin: 200 } },
  { art: 'shop/coins-1', amounts: { coin: 400 } },
  { art: 'shop/gems-1', amounts: { gem: 5 } },
  { art: 'shop/coins-2', amounts: { coin: 800 } },
  { art: 'shop/gems-2', amounts: { gem: 10 } },
  { art: 'shop/coins-3', amounts: { coin: 1500 } },
  { art: 'shop/daily-chest', amounts: { coin: 2500, gem: 20 } },
];

/** The daily streak, the free coins and the coins for a video. */
export function attachRewards(server) {
  const { api, wallet, settings } = server;

  /** Pays the reward of that kind unless it is early, and starts the wait for the next. */
  function claim(player, kind, amounts, wait) {
    const { next } = player.rewards;
    if (unixTime() < next[kind]) throw new HttpError(409, 'This reward is not ready yet');
    next[kind] = unixTime() + wait;
    wallet.creditAll(player, amounts);
  }
  const claimed = (player, kind) => ({ message: 'Reward claimed', data: rewardState(player)[kind] });

  api.get('/rewards', ({ player }) => {
    const state = rewardState(player);
    if (settings.rewards.dailyPaused) state.daily.next = dateText(unixTime() + DAILY_WAIT);
    return state;
  });

  api.get('/rewards/days', () =>
    DAYS.map(({ art, amounts }, index) => ({
      day: index + 1,
      detail: '',
      image: imageRecord(server, art),
      rewards: rewardRecords(server, amounts),
      reward_claimed: false,
    })),
  );

  api.post('/rewards/daily', ({ player }) => {
    const { rewards } = player;
    claim(player, 'daily', DAYS[rewards.streak - 1].amounts, DAILY_WAIT);
    rewards.streak = (rewards.streak % DAYS.length) + 1;
    return claimed(player, 'daily');
  });

  api.post('/rewards/free', ({ player }) => {
    claim(player, 'free', { coin: settings.constants.free_coins }, FREE_COINS_WAIT);
    return claimed(player, 'free');
  });

  api.post('/rewards/ad', ({ player }) => {
    const { ad_reward_item: item, ad_reward_amount: amount, ad_reward_time: wait } = settings.constants;
    const watched = videosToday(player);
    if (watched >= settings['ad-rule'].dailyRewardAdLimit) throw new HttpError(409, 'No more video rewards today');
    claim(player, 'ad', { [item]: amount }, wait);
    player.rewards.videos = { date: today(), count: watched + 1 };
    return claimed(player, 'ad');
  });
}

export function rewardState(player) {
  const { streak, next } = player.rewards;
  return {
    daily: { streak, next: dateText(next.daily) },
    spin: { today: 0, next: '' },
    ad: { today: videosToday(player), next: dateText(next.ad) },
    free: { today: today(), next: dateText(next.free) },
  };
}

function videosToday({ rewards: { videos } }) {
  return videos.date === today() ? videos.count : 0;
}

function today() {
  return dateText(unixTime()).slice(0, 10);
}

function dateText(seconds) {
  return new Date(seconds * 1000).toISOString().replace('.000', '');
}
