/** The die of one turn: its first value, and what each paid reroll makes of it. */
export class Roll {
  #rerolls = 0;
  #listLost = false;
  #clientChooses = false;

  constructor(values) {
    this.values = values;
    this.value = values[0];
  }

  reroll() {
    this.#rerolls += 1;
    this.value = this.values[this.#rerolls];
    this.#clientChooses = this.#listLost;
  }

  /** A snapshot makes the client forget the values, so from then on it throws its rerolls itself. */
  noteSnapshot() {
    this.#listLost = true;
  }

  /** Takes the value that the client reports, if the die can show it. */
  accept(value) {
    if (this.#clientChooses && isDieValue(value)) this.value = value;
    return value === this.value;
  }
}

export function isDieValue(value) {
  return Number.isInteger(value) && value >= 1 && value <= 6;
}
