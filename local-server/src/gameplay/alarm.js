/** One pending call on the game clock, which runs `speed` times as fast as real time. Setting it again replaces the call. */
export class Alarm {
  #speed;
  #timer;

  constructor(speed) {
    this.#speed = speed;
  }

  /** Game time in milliseconds. */
  get now() {
    return performance.now() * this.#speed;
  }

  at(time, action) {
    this.after(time - this.now, action);
  }

  after(delay, action) {
    this.cancel();
    this.#timer = setTimeout(action, Math.max(0, delay) / this.#speed);
  }

  cancel() {
    clearTimeout(this.#timer);
  }
}
