export const STARTING_BALANCES = { coin: 2500, gem: 50 };

/** The app holds balances and statistics as 32-bit integers. */
export const LARGEST_AMOUNT = 2 ** 31 - 1;

/** The one place where balances change: stakes, winnings, rerolls, unlocks, rewards and purchases. */
export class Wallet {
  #store;

  constructor(store) {
    this.#store = store;
  }

  credit(player, currency, amount) {
    if (!isAmount(amount)) throw new RangeError(`Cannot credit ${amount} ${currency}`);
    player.balances[currency] = Math.min(player.balances[currency] + amount, LARGEST_AMOUNT);
    this.#store.changed();
  }

  /** Credits amounts by currency, such as `{coin: 500, gem: 5}`. */
  creditAll(player, amounts) {
    for (const [currency, amount] of Object.entries(amounts)) this.credit(player, currency, amount);
  }

  /** Takes the whole amount and answers true, or takes nothing. */
  debit(player, currency, amount) {
    if (!isAmount(amount) || amount > player.balances[currency]) return false;
    player.balances[currency] -= amount;
    this.#store.changed();
    return true;
  }
}

function isAmount(value) {
  return Number.isInteger(value) && value >= 0;
}
