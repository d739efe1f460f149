const item = (identifier, title, price = 0, currency = 'coin') => ({ identifier, title, price, currency });

/** The first item of each category is free, and is what a new player uses. */
const BY_CATEGORY = {
  Pawn: [
    item('chess.pawn', 'Chess'),
    item('rocket.pawn', 'Rocket', 500),
    item('gem.pawn', 'Gem', 20, 'gem'),
    item('crown.pawn', 'Crown', 5000),
  ],
  Board: [
    item('default.board', 'Classic'),
    item('candy.board', 'Candy', 800),
    item('ocean.board', 'Ocean', 30, 'gem'),
    item('night.board', 'Night', 6000),
  ],
  Frame: [
    item('wooden.frame', 'Wooden'),
    item('silver.frame', 'Silver', 300),
    item('golden.frame', 'Golden', 4000),
    item('leaf.frame', 'Leaf', 15, 'gem'),
  ],
  Dice: [
    item('plain.dice', 'Plain'),
    item('ruby.dice', 'Ruby', 400),
    item('ocean.dice', 'Ocean', 1200),
    item('golden.dice', 'Golden', 25, 'gem'),
    item('galaxy.dice', 'Galaxy', 120, 'gem'),
  ],
  Character: [
    item('mira.character', 'Mira'),
    item('bolt.character', 'Bolt', 1000),
    item('finn.character', 'Finn', 40, 'gem'),
  ],
};

/** Every cosmetic item: `{id, identifier, title, category, price, currency}`. */
export const ITEMS = Object.entries(BY_CATEGORY).flatMap(([category, items], group) =>
  items.map((entry, index) => ({ id: String((group + 1) * 100 + index + 1), category, ...entry })),
);

/** Category to identifier. */
export const DEFAULT_ITEMS = Object.fromEntries(
  Object.entries(BY_CATEGORY).map(([category, [first]]) => [category, first.identifier]),
);

export function itemNamed(identifier) {
  return ITEMS.find((entry) => entry.identifier === identifier);
}
