import { HttpError } from '../core/http.js';
import { Random } from '../core/random.js';
import { DEFAULT_ITEMS, itemNamed, ITEMS } from '../economy/catalogue.js';
import { LARGEST_AMOUNT, STARTING_BALANCES } from '../economy/wallet.js';
import { inventName } from './names.js';

export const AVATARS = Array.from({ length: 12 }, (_, index) => `avatar-${index}`);

const FIRST_RESIDENT_ID = 1001;
const RESIDENT_COUNT = 60;
const FIRST_ACCOUNT_ID = 100001;

/** The resident who accepts every friend request. */
export const FRIENDLY_ID = String(FIRST_RESIDENT_ID);

/** All players: people's accounts, and the invented residents who fill the rankings and the computer's seats. */
export class Players {
  #store;
  #random;
  #events;
  #byId;
  #counters;

  constructor(store, random, events) {
    this.#store = store;
    this.#random = random;
    this.#events = events;
    this.#byId = store.table('players');
    this.#counters = store.table('counters');
    if (!this.byId(FRIENDLY_ID)) this.#settleResidents();
  }

  /** Takes the id as a text or a number. */
  byId(id) {
    return ['string', 'number'].includes(typeof id) ? this.#byId[id] : undefined;
  }

  /** For a route: the player, or a refusal. */
  require(id) {
    const player = this.byId(id);
    if (!player) throw new HttpError(404, 'No such player');
    return player;
  }

  all() {
    return Object.values(this.#byId);
  }

  /** The residents that may take a seat in a match. */
  computers() {
    return this.all().filter((player) => player.resident && player.id !== FRIENDLY_ID);
  }

  /** A new account. Ids are never used twice, also after a deletion. */
  create() {
    const id = this.#counters.nextPlayer ?? FIRST_ACCOUNT_ID;
    this.#counters.nextPlayer = id + 1;
    return this.#add(id, this.#random);
  }

  erase(player) {
    delete this.#byId[player.id];
    this.#events.emit('playerErased', player);
    this.#store.changed();
  }

  /** Gives the player an item for nothing and puts it to use. */
  grant(player, identifier) {
    if (!player.owned.includes(identifier)) player.owned.push(identifier);
    player.equipped[itemNamed(identifier).category] = identifier;
    this.#store.changed();
  }

  /** Books one finished match in the statistics. The coins themselves go through the wallet. */
  recordGame(player, { won, isPrivate = false, coinsWon = 0, xp = 0 }) {
    const { stats } = player;
    const gains = {
      xp,
      games_played: 1,
      games_won: won ? 1 : 0,
      coins_won: coinsWon,
      private_games_played: isPrivate ? 1 : 0,
      private_games_won: isPrivate && won ? 1 : 0,
    };
    for (const [name, gain] of Object.entries(gains)) stats[name] = Math.min(stats[name] + gain, LARGEST_AMOUNT);
    stats.coins_max_won = Math.max(stats.coins_max_won, coinsWon);
    this.#store.changed();
  }

  #add(id, random) {
    const player = {
      id: String(id),
      name: inventName(random),
      avatar: random.pick(AVATARS),
      portrait: '',
      email: '',
      country: '',
      adfree: false,
      /** Fingerprints of the logins that lead to this account, by "device", "fb" and "google". */
      logins: {},
      /** By the other player's id: "sent", "received", "blocked", "normal" or "favorite". */
      relations: {},
      /** The times in `next` are Unix seconds. */
      rewards: { streak: 1, next: { daily: 0, free: 0, ad: 0 }, videos: { date: '', count: 0 } },
      balances: { ...STARTING_BALANCES },
      owned: Object.values(DEFAULT_ITEMS),
      equipped: { ...DEFAULT_ITEMS },
      stats: {
        xp: 0,
        games_won: 0,
        games_played: 0,
        coins_won: 0,
        coins_max_won: 0,
        private_games_played: 0,
        private_games_won: 0,
      },
    };
    this.#byId[player.id] = player;
    this.#store.changed();
    return player;
  }

  #settleResidents() {
    // The same residents on every machine, whatever the seed.
    const random = new Random(FIRST_RESIDENT_ID);
    const names = new Set(['Friendly Fern']);
    while (names.size < RESIDENT_COUNT) names.add(inventName(random));

    [...names].forEach((name, index) => {
      const player = this.#add(FIRST_RESIDENT_ID + index, random);
      Object.assign(player, { name, resident: true, country: random.pick(['in', 'gb', 'br', 'us', 'de', 'ng']) });
      player.balances = { coin: random.int(10, 900) * 50, gem: random.int(5, 400) };
      for (let items = 3; items > 0; items -= 1) this.grant(player, random.pick(ITEMS).identifier);
      for (let games = random.int(3, 240); games > 0; games -= 1) {
        const won = random.next() < 0.4;
        const coinsWon = won ? random.pick([200, 200, 400, 1000]) : 0;
        this.recordGame(player, { won, isPrivate: random.next() < 0.15, coinsWon, xp: won ? 50 : 15 });
      }
    });
  }
}
