import assert from 'node:assert/strict';
import test from 'node:test';
import { GameKind } from '../src/gameplay/boards.js';
import { chooseMove, planMove } from '../src/gameplay/rules.js';

const track = {
  kind: GameKind.SnakeAdventure,
  lastCell: 30,
  safe: [1, 15],
  ladders: [
    { from: 4, to: 12 },
    { from: 6, to: 25 },
  ],
  jumps: [{ from: 17, to: 21 }],
  snakes: [{ from: 25, to: 9 }],
};
const ludo = {
  kind: GameKind.Ludo,
  lastCell: 57,
  safe: [1, 9, 14, 22, 27, 35, 40, 48],
  ladders: [],
  jumps: [],
  snakes: [],
};

function outcome(board, own, dice, theirs, corner = 0) {
  const move = planMove(
    board,
    [
      { pawns: own, corner: 0 },
      { pawns: theirs, corner },
    ],
    0,
    0,
    dice,
  );
  return move && [move.to, move.captures.length, move.extraTurn];
}

test('a move on a snakes board', () => {
  for (const [what, own, dice, theirs, expected] of [
    ['only a six enters', [-1], 5, [-1], null],
    ['a six enters on the first cell, which is safe', [-1], 6, [1], [1, 0, true]],
    ['a ladder gives no extra turn', [2], 2, [4], [12, 0, false]],
    ['a capture happens at the top of the ladder, and takes every pawn', [2], 2, [12, 12], [12, 2, true]],
    ['a jump is run like a ladder', [16], 1, [21], [21, 1, true]],
    ['a snake waits at the top of a ladder', [5], 1, [25], [9, 0, false]],
    ['a safe cell protects', [13], 2, [15], [15, 0, false]],
    ['own pawns share a cell', [7, 8], 1, [-1], [8, 0, false]],
    ['the finish must be exact', [28], 3, [-1], null],
    ['nobody is captured on the last cell', [28], 2, [30], [30, 0, true]],
    ['a finished pawn stays', [30], 1, [-1], null],
  ]) {
    assert.deepEqual(outcome(track, own, dice, theirs), expected, what);
  }
});

test('Ludo pawns meet on the shared track only', () => {
  for (const [what, from, theirs, corner, captures] of [
    ['one corner on', 4, 18, 1, 1],
    ['opposite', 4, 31, 2, 1],
    ['three corners on', 4, 44, 3, 1],
    ['across the end of the track', 50, 12, 1, 1],
    ['the same number is another square', 4, 5, 2, 0],
    ["another's start is safe", 26, 1, 2, 0],
    ['a pawn in its home column is out of reach', 27, 54, 2, 0],
    ['and reaches nobody', 53, 28, 2, 0],
    ['a pawn in its yard is on no square', 24, -1, 2, 0],
  ]) {
    assert.equal(outcome(ludo, [from], 1, [theirs], corner)[1], captures, what);
  }
});

test('the server chooses a capture, then an entry, and avoids a snake', () => {
  const choice = (own, dice, theirs) => chooseMove(track, [{ pawns: own }, { pawns: theirs }], 0, dice)?.pawn;
  assert.equal(choice([-1, 2], 6, [8]), 1);
  assert.equal(choice([2, -1], 6, [-1]), 1);
  assert.equal(choice([23, 8], 2, [-1]), 1);
  assert.equal(choice([29, -1], 2, [-1]), undefined);
});
