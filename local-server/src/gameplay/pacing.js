// How long the server waits, in milliseconds of game time.
import { GameKind } from './boards.js';
import { HOME } from './rules.js';

/** The waits that a test may change. */
export const DEFAULT_TIMING = Object.freeze({
  turnTime: 15000, // for the roll, and again for the move
  absentWait: 2000, // the same for a seat that has lost its connection
  answerWait: 2000, // for the client that is asked to play a computer seat
  readyWait: 15000, // for the clients to load the board
  fillWait: 8000, // before computer seats fill a public room
  quickFillWait: 1000, // the same for a join that asks for them
});

export const TURN_GAP = 300;
export const THINKING = 500;

// The client drops a backlog of turn messages, so the server has to sit out its animations.
export const DIE_ANIMATION = 1100;
const ENTERING = 500;
const RIDES = { ladders: 2300, snakes: 2300, jumps: 1300 };

export function moveAnimation(board, { from, dice, rides, captures }) {
  const step = board.kind === GameKind.SnakeAdventure ? 275 : 175;
  const walk = from === HOME ? ENTERING : dice * step;
  const ride = rides.reduce((sum, kind) => sum + RIDES[kind], 0);
  const wayHome = Math.max(0, ...captures.map((victim) => 1000 + 25 * victim.from));
  return walk + ride + wayHome;
}
