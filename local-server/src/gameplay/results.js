import { LOSER_XP, WINNER_SHARE, WINNER_XP } from './prices.js';

/** Books finished matches and hands out their results. The client pays itself for each copy, so nobody gets two. */
export class Results {
  #server;
  #clients;
  /** Each player's latest result: `{record, sentOn}`, the latter being the connection that it went out on. */
  #latest = new Map();

  constructor(server, clients) {
    this.#server = server;
    this.#clients = clients;
  }

  /** `isElsewhere` tells whether a player has since gone into another room, whose match a result would end. */
  settle(room, isElsewhere) {
    const { table } = room.match;
    const ranking = table.ranking();
    const record = resultRecord(room, ranking);
    ranking.forEach((seat, place) => {
      const { player, present, isComputer } = room.members[seat];
      if (isComputer) return;
      const departed = table.departed.includes(seat);
      const walkedOut = departed && !table.finished.includes(seat);
      const { coin, xp } = walkedOut ? { coin: 0, xp: 0 } : record.winnerData[place];
      this.#server.wallet.credit(player, 'coin', coin);
      this.#server.players.recordGame(player, { won: coin > 0, isPrivate: !room.isPublic, coinsWon: coin, xp });
      if (walkedOut || isElsewhere(player)) return;
      this.#latest.set(player.id, { record });
      if (present || departed) this.#deliver(player.id);
    });
  }

  /** Answers a player who tries to rejoin a match that is no more. */
  answerRejoin({ id }, roomName) {
    const latest = this.#latest.get(id);
    const isKnown = latest !== undefined && latest.record.room.roomName === roomName;
    if (isKnown && !latest.sentOn) this.#deliver(id);
    // A client often asks twice in a row, and an empty snapshot would wipe the result from its screen.
    else if (!isKnown || latest.sentOn !== this.#clients.connectionOf(id))
      this.#clients.send(id, 'on_reconnected', null);
  }

  #deliver(id) {
    const latest = this.#latest.get(id);
    latest.sentOn = this.#clients.connectionOf(id);
    this.#clients.send(id, 'on_game_complete', latest.record);
  }
}

function resultRecord(room, ranking) {
  const ranked = ranking.map((seat) => room.members[seat]);
  const totalMoney = room.stake * ranked.length;
  const coinPercentage = ranked.map((_, place) => (place === 0 ? WINNER_SHARE : 0));
  const xpOf = (place) => (place === 0 ? WINNER_XP : LOSER_XP);
  return {
    room: room.info(),
    winnerData: ranked.map(({ id }, place) => ({
      userId: id,
      rank: place + 1,
      coin: Math.floor(totalMoney * coinPercentage[place]),
      xp: xpOf(place),
      bet: room.stake,
    })),
    gameFinishReward: {
      winnerName: ranked[0].player.name,
      betAmount: room.stake,
      winnerXP: WINNER_XP,
      loserXP: LOSER_XP,
      xp: WINNER_XP,
      coinPercentage,
      xpPercentage: ranked.map((_, place) => xpOf(place) / WINNER_XP),
      totalMoney,
      players: ranked.map(({ id }) => id),
    },
  };
}
