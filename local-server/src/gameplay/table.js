import { boardFor } from './boards.js';
import { chooseMove, cornerOf, hasFinished, HOME, nextSeat, planMove, progress } from './rules.js';

/** Where a match stands: the pawns, who has finished and who has left. It knows nothing of time or messages. */
export class Table {
  /** The seats that have brought all pawns to the last cell, in that order. */
  finished = [];
  /** The seats that have left, in that order. */
  departed = [];

  /** `positions` may give, seat by seat, cells to start from; one beyond the board stands for its last. */
  constructor({ kind, isPublic, members }, positions = []) {
    this.board = boardFor(kind);
    this.sides = members.map(({ color }, seat) => ({
      corner: cornerOf({ isPublic, seatCount: members.length, seat, color }),
      pawns: Array.from({ length: this.board.pawns }, (_, pawn) =>
        Math.min(positions[seat]?.[pawn] ?? HOME, this.board.lastCell),
      ),
    }));
  }

  /** The seats that still take turns. */
  get racing() {
    return [...this.sides.keys()].filter((seat) => this.isRacing(seat));
  }

  isRacing(seat) {
    return !this.finished.includes(seat) && !this.departed.includes(seat);
  }

  seatAfter(seat) {
    return nextSeat(this.board, this.sides.length, seat, (candidate) => this.isRacing(candidate));
  }

  plan(seat, pawn, dice) {
    return planMove(this.board, this.sides, seat, pawn, dice);
  }

  /** Null when no pawn can move. */
  bestMove(seat, dice) {
    return chooseMove(this.board, this.sides, seat, dice);
  }

  apply(seat, { pawn, to, captures }) {
    this.sides[seat].pawns[pawn] = to;
    for (const victim of captures) this.sides[victim.seat].pawns[victim.pawn] = HOME;
    if (hasFinished(this.board, this.sides[seat].pawns)) this.finished.push(seat);
  }

  /** Every seat, the winner first: those that finished, the others by progress, and last those that walked out. */
  ranking() {
    const byProgress = this.racing.sort((a, b) => progress(this.sides[b].pawns) - progress(this.sides[a].pawns));
    const walkedOut = this.departed.filter((seat) => !this.finished.includes(seat)).reverse();
    return [...this.finished, ...byProgress, ...walkedOut];
  }
}
