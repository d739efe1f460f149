import { equippedEntries, ownedEntries } from '../economy/records.js';
import { rewardState } from '../economy/rewards.js';

export const SOCIAL_SOURCES = ['fb', 'google'];

/** What anyone may see of a player. */
export function profileOf(server, player) {
  return {
    id: player.id,
    name: player.name,
    avatar: player.avatar,
    avatarFrame: player.equipped.Frame,
    country: player.country,
    language: '',
    timezone: '',
    avatar_urls: avatarUrls(player),
    adfree: player.adfree,
    pro: false,
    stats: [{ coins: player.balances.coin, gems: player.balances.gem, mode: 'Classic', ...player.stats }],
    achievements: [],
    used_inventory: equippedEntries(server, player),
    linkedAccounts: SOCIAL_SOURCES.map((source) => ({ source, linked: source in player.logins })),
  };
}

export function ownProfileOf(server, player) {
  return { ...profileOf(server, player), rewards: rewardState(player), inventory_items: ownedEntries(server, player) };
}

export function avatarUrls({ portrait }) {
  return { sm: portrait, md: portrait, lg: portrait };
}
