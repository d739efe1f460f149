import { relate } from '../social/friends.js';

/** Test controls that set up players, so that a test need not play its way to a situation. */
export function attachPlayerControls({ controls, players, tokens, store }) {
  controls.add('accounts', () => players.all().filter(({ resident }) => !resident));

  controls.add('player', ({ id, name, adfree, coin, gem, stats, equip = [], streak, rewardsReady }) => {
    const player = players.require(id);
    assignGiven(player, { name, adfree });
    assignGiven(player.balances, { coin, gem });
    assignGiven(player.rewards, { streak, next: rewardsReady ? { daily: 0, free: 0, ad: 0 } : undefined });
    Object.assign(player.stats, stats);
    for (const identifier of equip) players.grant(player, identifier);
    store.changed();
    return player;
  });

  controls.add('crowd', ({ count, friendsOf }) => {
    const host = friendsOf && players.require(friendsOf);
    return Array.from({ length: count }, (_, index) => {
      const player = players.create();
      players.recordGame(player, { won: true, xp: index + 1 });
      if (host) {
        relate(host, player, 'normal');
        relate(player, host, 'normal');
      }
      return player.id;
    });
  });

  controls.add('tokens', ({ access, refresh, revoke }) => {
    assignGiven(tokens.lifetimes, { access, refresh });
    tokens.revoke(({ kind }) => revoke === kind || revoke === 'all');
    return tokens.lifetimes;
  });

  controls.add('fingerprints', ({ kind }) => tokens.fingerprints(kind));
}

function assignGiven(target, values) {
  for (const [key, value] of Object.entries(values)) {
    if (value !== undefined) target[key] = value;
  }
}
