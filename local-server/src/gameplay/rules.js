// The rules of the three games, as pure functions.
// A `side` is one seat's `{ pawns, corner }`: its pawns' cells, counted from its own start, and its Ludo corner (0 to 3).
import { GameKind } from './boards.js';

export const HOME = -1;

const LUDO_TRACK = 52;
const LUDO_QUARTER = LUDO_TRACK / 4;
const LUDO_LAST_SHARED_CELL = 51;

/** The cell on which a pawn's walk ends, or null when it cannot move. */
function landing(board, cell, dice) {
  if (cell === HOME) return dice === 6 ? 1 : null;
  return cell + dice <= board.lastCell ? cell + dice : null;
}

/** The numbers of the pawns that can move. */
export const movablePawns = (board, pawns, dice) =>
  [...pawns.keys()].filter((pawn) => landing(board, pawns[pawn], dice) !== null);

export const hasFinished = (board, pawns) => pawns.every((cell) => cell === board.lastCell);

export const progress = (pawns) => pawns.reduce((sum, cell) => sum + Math.max(cell, 0), 0);

/** The square that a side's cell is for everyone, or null where no other side can come. */
function sharedSquare(board, corner, cell) {
  if (cell === HOME || cell === board.lastCell) return null;
  if (board.kind !== GameKind.Ludo) return cell;
  return cell > LUDO_LAST_SHARED_CELL ? null : (cell + LUDO_TRACK - LUDO_QUARTER * corner) % LUDO_TRACK;
}

function victimsAt(board, sides, mover, cell) {
  const square = sharedSquare(board, sides[mover].corner, cell);
  if (square === null || board.safe.includes(cell)) return [];
  return sides.flatMap(({ pawns, corner }, seat) =>
    pawns
      .map((from, pawn) => ({ seat, pawn, from }))
      .filter(({ from }) => seat !== mover && sharedSquare(board, corner, from) === square),
  );
}

/** What moving a pawn would do, or null when that is not allowed. Changes nothing. */
export function planMove(board, sides, seat, pawn, dice) {
  if (!movablePawns(board, sides[seat].pawns, dice).includes(pawn)) return null;
  const from = sides[seat].pawns[pawn];
  let to = landing(board, from, dice);
  const rides = [];
  for (const ride of ['ladders', 'jumps', 'snakes']) {
    const mover = board[ride].find((candidate) => candidate.from === to);
    if (!mover) continue;
    rides.push(ride);
    to = mover.to;
  }
  const captures = victimsAt(board, sides, seat, to);
  return {
    pawn,
    dice,
    from,
    to,
    rides,
    captures,
    extraTurn: dice === 6 || captures.length > 0 || to === board.lastCell,
  };
}

/** The move that the server makes when nobody chooses: a capture, else an entry, else the longest way forward. */
export function chooseMove(board, sides, seat, dice) {
  const worth = ({ captures, from, to }) => captures.length * 1000 + (from === HOME ? 500 : to - from);
  const moves = movablePawns(board, sides[seat].pawns, dice).map((pawn) => planMove(board, sides, seat, pawn, dice));
  return moves.sort((a, b) => worth(b) - worth(a))[0] ?? null;
}

/** The next seat that `plays`. Ludo counts the seats down, which is the way its pawns go round. */
export function nextSeat(board, seatCount, seat, plays) {
  const step = board.kind === GameKind.Ludo ? seatCount - 1 : 1;
  for (let distance = 1; distance <= seatCount; distance++) {
    const candidate = (seat + step * distance) % seatCount;
    if (plays(candidate)) return candidate;
  }
  return seat;
}

/** A seat's Ludo corner, as every client works it out. */
export function cornerOf({ isPublic, seatCount, seat, color }) {
  if (!isPublic) return color;
  return seatCount === 2 ? seat * 2 : seat;
}
