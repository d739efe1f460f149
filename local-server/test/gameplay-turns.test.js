import assert from 'node:assert/strict';
import test from 'node:test';
import { STARTING_BALANCES } from '../src/economy/wallet.js';
import { boardFor, GameKind } from '../src/gameplay/boards.js';
import { REROLL_PRICES } from '../src/gameplay/prices.js';
import { movablePawns } from '../src/gameplay/rules.js';
import {
  connect,
  connectMany,
  gameServer,
  join,
  loadBoards,
  move,
  nextTurn,
  positionsIn,
  roll,
  settle,
  startMatch,
  unread,
} from './gameplay-support.js';
import { control } from './support.js';

const { coin: COINS, gem: GEMS } = STARTING_BALANCES;
const { Ludo, SnakeAdventure, SnakeClassic } = GameKind;

test('the first turn waits for every board, but not for ever', async (t) => {
  const server = await gameServer(t);
  const [quick, slow] = await connectMany(server, 2);
  for (const client of [quick, slow]) await join(client);
  await loadBoards([quick]);
  await new Promise((resolve) => setTimeout(resolve, 50));
  assert.equal((await control(server, 'rooms'))[0].actionIndex, 0);
  await loadBoards([slow]);
  await nextTurn(quick, slow);

  await control(server, 'timing', { readyWait: 1000 });
  const late = await connectMany(server, 2);
  for (const client of late) await join(client);
  await nextTurn(...late);
});

test('a turn reaches the others, is not echoed, and ends only after its animations', async (t) => {
  const speed = 20;
  const server = await gameServer(t, {}, speed);
  // Opposite corners: the second seat's cell 33 is the first seat's cell 7.
  const [ann, bob] = await startMatch(server, { gameName: Ludo, dice: [3], pawns: [[-1, 4], [33]] });
  const turn = await nextTurn(ann, bob);
  assert.deepEqual([turn.index, turn.dice, turn.reRollDice.length], [0, 3, 1 + REROLL_PRICES.length]);

  const began = performance.now();
  roll(ann, turn);
  move(ann, turn, 1, 4);
  const report = { index: 0, dice: 3, actionIndex: turn.actionIndex };
  assert.deepEqual(await bob.next('on_dice_rolled'), report);
  assert.deepEqual(await bob.next('on_pawn_moved'), { ...report, pawnIndex: 1, pawnBoardIndex: 4 });
  const { reconnectData } = await ann.next('on_turn_finished');
  const dieWalkAndCapture = 1100 + 3 * 175 + 1000 + 33 * 25;
  assert.ok(performance.now() - began > dieWalkAndCapture / speed - 5);

  assert.deepEqual(positionsIn(reconnectData), [
    [-1, 7, -1, -1],
    [-1, -1, -1, -1],
  ]);
  assert.deepEqual([unread(ann, 'on_dice_rolled'), unread(ann, 'on_pawn_moved')], [[], []]);
  assert.equal((await nextTurn(ann)).index, 0, 'a capture earns another turn');
});

test('a roll with no move ends the turn; a six keeps it; Ludo goes round the other way', async (t) => {
  const server = await gameServer(t);
  for (const [gameName, order] of [
    [SnakeClassic, [0, 0, 1, 2]],
    [Ludo, [0, 0, 2, 1]],
  ]) {
    const nearlyHome = Array(4).fill(boardFor(gameName).lastCell - 1);
    const clients = await startMatch(server, { people: 3, gameName, dice: [6, 2, 2, 2], pawns: [nearlyHome] });
    for (const [count, seat] of order.entries()) {
      const turn = await nextTurn(...clients);
      assert.equal(turn.index, seat);
      if (count < order.length - 1) roll(clients[seat], turn);
    }
  }
});

test('stale and out-of-turn reports are ignored, and an illegal one gets a snapshot', async (t) => {
  const server = await gameServer(t);
  const [ann, bob] = await startMatch(server, { gameName: Ludo, dice: [2], pawns: [[3]] });
  const turn = await nextTurn(ann, bob);
  roll(bob, turn);
  roll(ann, { ...turn, actionIndex: turn.actionIndex - 1 });
  await settle(ann, bob);
  assert.deepEqual([unread(ann, 'on_reconnected'), unread(bob, 'on_reconnected')], [[], []]);

  const correction = async () => (await ann.next('on_reconnected')).interactionState;
  roll(ann, { ...turn, dice: 6 });
  assert.equal(await correction(), 1);
  move(ann, turn, 0, 3);
  assert.equal(await correction(), 1);
  roll(ann, turn);
  roll(ann, turn);
  for (const [dice, pawn, cell] of [
    [2, 1, -1],
    [2, 9, 3],
    [2, 0, 30],
    [5, 0, 3],
  ]) {
    move(ann, { ...turn, dice }, pawn, cell);
    assert.equal(await correction(), 2);
  }
  move(ann, turn, 0, 3);
  move(ann, turn, 0, 5);
  assert.deepEqual(positionsIn((await bob.next('on_turn_finished')).reconnectData)[0], [5, -1, -1, -1]);
  assert.deepEqual([unread(bob, 'on_dice_rolled').length, unread(bob, 'on_pawn_moved').length], [1, 1]);
});

test('rerolls are paid for, limited, and hidden from the opponent', async (t) => {
  const server = await gameServer(t);
  const [first, second, third] = REROLL_PRICES;
  const [ann, bob] = await startMatch(server, { dice: [[1, 2, 3], 1, [1, 2], 1, [1, 2]] });
  const passBob = async () => roll(bob, await nextTurn(ann, bob));

  let turn = await nextTurn(ann, bob);
  bob.emit('deduct_gem', first, ann.id);
  for (const gems of [-first, 0, first, first, second]) ann.emit('deduct_gem', gems, bob.id);
  roll(ann, { ...turn, dice: 3 });
  assert.equal((await bob.next('on_dice_rolled')).dice, 3);
  assert.deepEqual([ann.player.balances.gem, bob.player.balances.gem], [GEMS - first - second, GEMS]);
  await passBob();

  turn = await nextTurn(ann, bob);
  ann.emit('get_pawn_data', ann.roomName);
  ann.emit('deduct_gem', third);
  roll(ann, { ...turn, dice: 5 });
  assert.equal((await bob.next('on_dice_rolled')).dice, 5, 'after a snapshot the client throws the reroll itself');
  await ann.next('on_reconnected');
  await passBob();

  turn = await nextTurn(ann, bob);
  ann.emit('deduct_gem', third);
  roll(ann, { ...turn, dice: 2 });
  assert.equal((await ann.next('on_reconnected')).dice, 1);
  assert.equal(ann.player.balances.gem, GEMS - first - second - third);
});

test('an idle seat is played for, and its owner is told', async (t) => {
  const server = await gameServer(t, { turnTime: 15000 });
  const [ann] = await startMatch(server, { dice: [6] });
  assert.equal((await ann.next('on_dice_rolled')).dice, 6);
  assert.equal((await ann.next('on_pawn_moved')).pawnBoardIndex, -1);
  assert.deepEqual(positionsIn((await ann.next('on_turn_finished')).reconnectData)[0], [1, -1]);
});

test('a person plays for a computer seat, and the server does when no legal answer comes', async (t) => {
  const server = await gameServer(t, { quickFillWait: 0 });
  const setUp = { people: 1, maxPlayers: 2, fillWithBot: true, gameName: Ludo };
  const [ann] = await startMatch(server, { ...setUp, dice: [1, 2, 1, 2], pawns: [[], [3, 10]] });
  roll(ann, await nextTurn(ann));
  await nextTurn(ann);
  ann.emit('on_bot_rolled_dice', { ...(await ann.next('bot_dice_roll_data')), dice: 6 });
  assert.equal((await ann.next('on_dice_rolled')).dice, 2);
  const request = await ann.next('bot_pawn_move_data');
  ann.emit('on_bot_moved_pawn', { ...request, pawnIndex: 2, pawnBoardIndex: -1 }, 1);
  ann.emit('on_bot_moved_pawn', { ...request, pawnIndex: 1, pawnBoardIndex: 10 }, 2);
  assert.equal((await ann.next('on_pawn_moved')).pawnIndex, 1);

  await control(server, 'timing', { answerWait: 2000 });
  roll(ann, await nextTurn(ann));
  assert.equal((await ann.next('on_pawn_moved')).index, 1);
});

test('a player who drops out finds the game, rejoins in mid-turn and plays on', async (t) => {
  const server = await gameServer(t);
  const [ann, bob] = await startMatch(server, { gameName: Ludo, dice: [2, 1, 1], pawns: [[3]], color: 2 });
  const { roomName } = ann;
  const turn = await nextTurn(ann, bob);
  roll(ann, turn);
  await bob.next('on_dice_rolled');
  await control(server, 'drop', { player: ann.id });

  const back = await connect(server, ann.player);
  back.emit('room_check', roomName);
  const { isPlaying, index, color, room } = await back.next('room_check');
  assert.deepEqual([isPlaying, index, color, room.players, room.roomPlayers], [true, 0, 2, [bob.id], [ann.id, bob.id]]);
  back.inbox = [];
  back.emit('reconnect_to_game', roomName);
  const snapshot = await back.next('on_reconnected');
  assert.deepEqual(
    unread(back, 'room').map(({ players }) => players),
    [[ann.id, bob.id]],
  );
  assert.deepEqual([snapshot.interactionState, snapshot.dice, snapshot.actionIndex], [2, 2, turn.actionIndex]);
  assert.ok(snapshot.time > 0 && snapshot.time < snapshot.maxTime);
  move(back, turn, 0, 3);
  await bob.next('on_pawn_moved');

  // Nobody waits a whole turn for a seat that has no connection.
  await control(server, 'timing', { absentWait: 2000 });
  await nextTurn(back);
  await bob.close();
  assert.equal((await back.next('on_dice_rolled')).index, 1);
});

test('a result missed while away is delivered once; a game that is gone is said to be', async (t) => {
  const server = await gameServer(t);
  const { lastCell } = boardFor(SnakeClassic);
  const [ann, bob] = await startMatch(server, { dice: [1], pawns: [[lastCell, lastCell - 1]] });
  const turn = await nextTurn(ann, bob);
  await control(server, 'drop', { player: bob.id });
  const back = await connect(server, bob.player);
  roll(ann, turn);
  move(ann, turn, 1, lastCell - 1);
  await ann.next('on_game_complete');

  for (const client of [back, back, ann]) client.emit('reconnect_to_game', ann.roomName);
  await settle(back, ann);
  assert.deepEqual(
    [back, ann].map((client) => unread(client, 'on_game_complete').length),
    [1, 0],
  );
  assert.deepEqual(unread(back, 'on_reconnected'), []);

  const later = await connect(server, bob.player);
  later.emit('reconnect_to_game', ann.roomName);
  later.emit('room_check', ann.roomName);
  assert.deepEqual([await later.next('on_reconnected'), await later.next('room_check')], [null, {}]);
});

test('a seat that leaves is skipped and ranked last; one that has finished keeps its win', async (t) => {
  const server = await gameServer(t);
  const { lastCell } = boardFor(SnakeClassic);
  const [ann, bob, cat, dan] = await startMatch(server, { people: 4, dice: [1], pawns: [[lastCell, lastCell - 1]] });
  const turn = await nextTurn(ann, dan);
  roll(ann, turn);
  move(ann, turn, 1, lastCell - 1);
  assert.deepEqual(await dan.next('on_game_finished'), { rank: 1, index: ann.id });
  ann.emit('leave', ann.roomName);
  await settle(ann);

  assert.equal((await nextTurn(dan)).index, 1);
  bob.emit('leave', bob.roomName);
  assert.equal((await nextTurn(dan)).index, 2);
  bob.emit('room_check', bob.roomName);
  assert.deepEqual(await bob.next('room_check'), {});
  server.players.erase(dan.player);

  const { gameFinishReward } = await cat.next('on_game_complete');
  assert.deepEqual(gameFinishReward.players, [ann.id, cat.id, dan.id, bob.id]);
  await settle(ann, bob);
  assert.deepEqual(
    [ann, bob].map((client) => unread(client, 'on_game_complete').length),
    [1, 0],
  );
  assert.deepEqual(
    [ann, bob].map(({ player }) => player.balances.coin),
    [COINS + 300, COINS - 100],
  );
});

test('closing the server returns the stakes of a running match', async (t) => {
  const server = await gameServer(t);
  const [ann] = await startMatch(server);
  server.events.emit('closing');
  assert.equal(ann.player.balances.coin, COINS);
});

/** Plays its own seat, and any computer seat that it is asked to, until the result comes. */
async function playToTheEnd(client, room) {
  const board = boardFor(room.gameName);
  const seen = { boards: [], ranks: [] };
  let positions = room.roomPlayers.map(() => Array(board.pawns).fill(-1));
  const choose = ({ index, dice, actionIndex }) => {
    const pawnIndex = movablePawns(board, positions[index], dice).at(-1);
    return { index, dice, actionIndex, pawnIndex, pawnBoardIndex: positions[index][pawnIndex] };
  };
  for (;;) {
    await client.until(() => client.inbox.length > 0);
    const [event, data] = client.inbox.shift();
    assert.notEqual(event, 'on_reconnected', 'a legal report needs no correction');
    if (event === 'on_game_complete') return { ...seen, result: data };
    if (event === 'on_turn_finished') seen.boards.push((positions = positionsIn(data.reconnectData)));
    if (event === 'on_game_finished') seen.ranks.push(data.index);
    if (event === 'bot_dice_roll_data') client.emit('on_bot_rolled_dice', data);
    if (event === 'bot_pawn_move_data') client.emit('on_bot_moved_pawn', choose(data), 1);
    if (event === 'on_turn_started' && room.roomPlayers[data.turnData.index] === client.id) {
      roll(client, data.turnData);
      const choice = choose(data.turnData);
      if (choice.pawnIndex !== undefined) client.emit('on_pawn_moved', choice);
    }
  }
}

for (const [name, gameName, people, maxPlayers] of [
  ['Classic between three people', SnakeClassic, 3, 3],
  ['Ludo between two people and two computers', Ludo, 2, 4],
  ['Adventure against a computer', SnakeAdventure, 1, 2],
]) {
  test(`a whole game of ${name}`, async (t) => {
    const server = await gameServer(t, {}, 100000);
    const clients = await connectMany(server, people);
    await control(server, 'timing', { quickFillWait: 0 });
    for (const client of clients) {
      await join(client, { gameName, maxPlayers, coins: 1000, fillWithBot: client === clients.at(-1) });
    }
    const room = await loadBoards(clients);
    const [view, ...otherViews] = await Promise.all(clients.map((client) => playToTheEnd(client, room)));
    for (const other of otherViews) assert.deepEqual(other, view);

    const { players, totalMoney, coinPercentage, winnerXP, loserXP } = view.result.gameFinishReward;
    assert.deepEqual([...players].sort(), [...new Set(room.roomPlayers)].sort());
    assert.deepEqual(players.slice(0, view.ranks.length), view.ranks);
    assert.deepEqual([totalMoney, coinPercentage.length], [1000 * maxPlayers, maxPlayers]);
    const winnersPawns = view.boards.at(-1)[room.roomPlayers.indexOf(players[0])];
    assert.ok(winnersPawns.every((cell) => cell === boardFor(gameName).lastCell));
    for (const { id, player } of clients) {
      const won = id === players[0];
      assert.equal(player.balances.coin, COINS - 1000 + (won ? totalMoney * coinPercentage[0] : 0));
      const { xp, games_won, games_played } = player.stats;
      assert.deepEqual([xp, games_won, games_played], [won ? winnerXP : loserXP, won ? 1 : 0, 1]);
    }
    assert.deepEqual(await control(server, 'rooms'), []);
  });
}
