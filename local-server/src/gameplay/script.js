import { Random } from '../core/random.js';
import { DEFAULT_TIMING } from './pacing.js';

/** What a match leaves to chance and to the clock, and what a test has laid down in its place. */
export class Script {
  timing = { ...DEFAULT_TIMING };
  /** For each coming turn, its first values. */
  dice = [];
  /** For the next match, the cells of each seat's pawns. */
  positions = [];
  #random;

  constructor(seed) {
    this.#random = new Random(seed);
  }

  throwDice(count) {
    const scripted = this.dice.shift() ?? [];
    return Array.from({ length: count }, (_, index) => scripted[index] ?? this.#random.int(1, 6));
  }

  takePositions() {
    return this.positions.splice(0);
  }
}
