/** The coins that a public match can be played for. */
export const STAKES = [100, 1000, 5000, 10000];
export const PRIVATE_STAKE = 100;

/** The gems that a player's first, second and third reroll of a match cost. */
export const REROLL_PRICES = [2, 4, 8];

/** The part of the pot that goes to the winner. */
export const WINNER_SHARE = 1;
export const WINNER_XP = 50;
export const LOSER_XP = 15;
