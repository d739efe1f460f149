import { profileOf } from '../accounts/profile.js';
import { HttpError, text } from '../core/http.js';

const ROWS = 100;

/** The best players by one statistic, and the asking player's own rank. */
export function attachLeaderboard(server) {
  server.api.post('/leaderboard', ({ player, body }) => {
    const stat = text(body.stat);
    if (!Object.hasOwn(statisticsOf(player), stat)) throw new HttpError(400, 'No such statistic');

    const rows = server.players.all().map((entrant) => ({ entrant, value: statisticsOf(entrant)[stat] }));
    rows.sort((a, b) => b.value - a.value);
    return {
      profiles: rows.slice(0, ROWS).map(({ entrant, value }) => ({
        ...profileOf(server, entrant),
        stat_name: stat,
        leaderboard_value: value,
      })),
      rank: rows.findIndex(({ entrant }) => entrant === player) + 1,
    };
  });
}

function statisticsOf({ stats, balances }) {
  // "conis_max_won" is how the app spells it in this request.
  return { ...stats, coins: balances.coin, gems: balances.gem, conis_max_won: stats.coins_max_won };
}
