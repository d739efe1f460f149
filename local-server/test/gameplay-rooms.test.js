import assert from 'node:assert/strict';
import test from 'node:test';
import { GameKind } from '../src/gameplay/boards.js';
import {
  connect,
  connectMany,
  gameServer,
  join,
  latest,
  loadBoards,
  move,
  nextTurn,
  positionsIn,
  privateLobby,
  roll,
  settle,
  unread,
} from './gameplay-support.js';
import { control } from './support.js';

const ask = (client, event, data, answer = event) => (client.emit(event, data), client.next(answer));

test('a connection gets the constants and a pong, and gives way to a second login', async (t) => {
  const server = await gameServer(t, { turnTime: 9000 });
  const first = await connect(server);
  assert.equal((await first.next('bet_constant')).turnTime, 9000);
  assert.deepEqual(await ask(first, 'ping', { time: 1.5 }, 'pong'), { time: 1.5 });

  const second = await connect(server, first.player);
  await first.next('new_login_detected');
  await first.closed;
  assert.deepEqual((await join(second)).players, [second.id]);
});

test('strangers are matched by game, size and stake, and pay when the game starts', async (t) => {
  const server = await gameServer(t);
  const [ann, bob, quitter, ...others] = await connectMany(server, 6);
  quitter.emit('leave', (await join(quitter)).roomName);
  await settle(quitter);

  const lobby = await join(ann, { color: 2, equippedPawn: 'gem.pawn' });
  assert.deepEqual([lobby.players, lobby.roomPlayers, lobby.gameStarted], [[ann.id], [], false]);
  for (const [index, settings] of [{ gameName: GameKind.Ludo }, { maxPlayers: 3 }, { coins: 1000 }].entries()) {
    assert.deepEqual((await join(others[index], settings)).players, [others[index].id]);
  }
  const coins = ann.player.balances.coin;
  await join(bob, { color: 2 });

  const room = await ann.next('on_game_started');
  assert.deepEqual(room.roomPlayers, [ann.id, bob.id]);
  assert.deepEqual(room.roomColors, [2, 0]);
  assert.deepEqual(room.equippedPawn, ['gem.pawn', 'chess.pawn']);
  assert.deepEqual(
    [ann, quitter].map(({ player }) => player.balances.coin),
    [coins - 100, coins],
  );
});

test('a join that cannot be served is refused with the reason', async (t) => {
  const server = await gameServer(t);
  const [client, ...adventurers] = await connectMany(server, 3);
  const full = await privateLobby(adventurers, GameKind.SnakeAdventure);
  const search = { joinAction: 1, maxPlayers: 2, coins: 100, gameName: GameKind.Ludo };
  for (const [settings, reason] of [
    [{ ...search, coins: 10000 }, 'Not enough coins'],
    [{ ...search, coins: -100 }, 'No such game'],
    [{ ...search, maxPlayers: 9 }, 'No such game'],
    [{ joinAction: 2, gameName: 7 }, 'No such game'],
    [{ joinAction: 3, roomName: '1' }, 'Room not found'],
    [{ joinAction: 3, roomName: full }, 'Room is full'],
  ]) {
    assert.equal(await ask(client, 'join', settings, 'no_room'), reason);
  }

  await control(server, 'version', { maintenance: true });
  assert.equal((await client.next('maintenance')).inMaintenance, true);
  assert.equal(await ask(client, 'join', search, 'no_room'), 'Server in maintenance');
});

test('friends meet by code, choose colours, and are seated by colour in Ludo', async (t) => {
  const server = await gameServer(t);
  const [host, guest, third, late] = await connectMany(server, 4);
  const roomName = await privateLobby([host, guest, third], GameKind.Ludo);
  const typed = `${roomName.slice(0, 3)} ${roomName.slice(3)} `;
  assert.deepEqual(await ask(late, 'validate_room', typed), { gameName: GameKind.Ludo, roomName });

  const choose = (client, color) => (client.emit('color_change', { index: 0, color }), latest(client, 'room'));
  await choose(host, 3);
  await choose(third, 0);
  assert.deepEqual((await choose(guest, 3)).color, [3, -1, 0]);
  host.emit('on_start_private_game');
  await settle(host);
  await choose(guest, 1);
  guest.emit('on_start_private_game');
  await settle(guest, host);
  assert.deepEqual(unread(host, 'on_game_started'), [], 'only the host starts, and only when all have a colour');

  // Seat 2 has colour 3, so its cell 44 is seat 0's cell 5.
  await control(server, 'positions', { pawns: [[4], [], [44]] });
  await control(server, 'dice', { values: [1] });
  host.emit('on_start_private_game');
  const room = await loadBoards([host, guest, third]);
  assert.deepEqual(
    [room.roomPlayers, room.roomColors],
    [
      [third.id, guest.id, host.id],
      [0, 1, 3],
    ],
  );
  assert.equal(await ask(late, 'validate_room', roomName, 'no_room'), 'The game has already started');

  const turn = await nextTurn(third);
  roll(third, turn);
  move(third, turn, 0, 4);
  const { reconnectData } = await host.next('on_turn_finished');
  assert.deepEqual(
    positionsIn(reconnectData).map(([first]) => first),
    [5, -1, -1],
  );
});

test('a player who has spent the stake while waiting is not seated', async (t) => {
  const server = await gameServer(t);
  const [broke, other] = await connectMany(server, 2);
  await join(broke);
  server.wallet.debit(broke.player, 'coin', broke.player.balances.coin);
  await join(other);
  assert.equal(await broke.next('no_room'), 'Not enough coins');
  assert.ok(!(await other.next('on_game_started')).roomPlayers.includes(broke.id));
});

test('only the host kicks, the next in line becomes host, and the last one out closes the room', async (t) => {
  const server = await gameServer(t);
  const [host, guest, third] = await connectMany(server, 3);
  const roomName = await privateLobby([host, guest, third]);
  third.emit('kick', guest.id);
  await settle(third);
  host.emit('kick', third.id);
  assert.equal(await third.next('kicked'), third.id);
  assert.deepEqual((await latest(guest, 'room')).players, [host.id, guest.id]);

  host.emit('leave', roomName);
  assert.deepEqual((await guest.next('room')).players, [guest.id]);
  guest.emit('leave', roomName);
  assert.equal(await ask(guest, 'validate_room', roomName, 'no_room'), 'Room not found');
});

test('a host who loses the connection finds the lobby again', async (t) => {
  const server = await gameServer(t);
  const host = await connect(server);
  const roomName = await privateLobby([host]);
  await host.close();
  const back = await connect(server, host.player);
  const { room, isPlaying } = await ask(back, 'room_check', roomName);
  assert.deepEqual([room.roomPlayers, isPlaying], [[], false]);
  assert.deepEqual((await join(back, { joinAction: 3, roomName })).players, [host.id]);
});

test('an Adventure room starts once both have a character, and its code serves for the rematch', async (t) => {
  const server = await gameServer(t);
  const [host, guest] = await connectMany(server, 2);
  const roomName = await privateLobby([host, guest], GameKind.SnakeAdventure);
  host.emit('character_hange', 'finn.character');
  host.emit('on_start_private_game');
  assert.deepEqual((await latest(host, 'room')).equippedPawn, ['finn.character', '']);
  guest.emit('character_hange', 'bolt.character');
  await settle(guest);
  host.emit('on_start_private_game');
  assert.deepEqual((await loadBoards([host, guest])).equippedPawn, ['finn.character', 'bolt.character']);

  host.emit('leave', roomName);
  await guest.next('on_game_complete');
  assert.equal(guest.player.stats.private_games_won, 1);
  guest.emit('leave', roomName);
  await join(guest, { joinAction: 3, roomName });
  const again = await join(guest, { joinAction: 3, roomName });
  assert.deepEqual([again.players, again.gameStarted, again.gameCompleted], [[guest.id], false, false]);
});

test('invitations, emoji and chat reach the right people under the true sender', async (t) => {
  const server = await gameServer(t);
  const [host, guest, friend] = await connectMany(server, 3);
  const roomName = await privateLobby([host, guest], GameKind.Ludo);

  host.emit('invite', { receiver: friend.id, sender: guest.id, senderName: 'Someone', roomName: '1', gameName: 3 });
  const invite = await friend.next('invite');
  assert.deepEqual(invite, {
    receiver: friend.id,
    sender: host.id,
    senderName: host.player.name,
    roomName,
    gameName: 4,
  });
  friend.emit('reject_invite', invite);
  assert.deepEqual(await host.next('reject_invite'), { ...invite, senderName: friend.player.name });

  host.emit('emoji', { emojiPackName: 'faces', emojiName: 'wink', senderId: guest.id });
  assert.deepEqual(await guest.next('emoji'), { emojiPackName: 'faces', emojiName: 'wink', senderId: host.id });
  const line = (chatMessage) => JSON.stringify({ senderName: 'Someone', senderIndex: 1, chatMessage });
  for (const data of ['hi', line('  '), line(7)]) host.emit('message', JSON.stringify({ action: 0, data, type: 0 }));
  for (const type of [0, 1]) host.emit('message', JSON.stringify({ action: 0, sender: guest.id, data: line('hi'), type }));
  const said = { senderName: host.player.name, senderIndex: 0, chatMessage: 'hi' };
  const heard = JSON.parse(await guest.next('message'));
  assert.deepEqual({ ...heard, data: JSON.parse(heard.data) }, { action: 0, sender: host.id, data: said, type: 0 });
  assert.equal(JSON.parse(await friend.next('message')).type, 1);
  guest.emit('message', JSON.stringify({ action: 0, data: line('x'.repeat(500)), type: 0 }));
  const long = JSON.parse(JSON.parse(await host.next('message')).data);
  assert.deepEqual([long.senderIndex, long.chatMessage.length], [1, 200]);
  await settle(host);
  assert.deepEqual([unread(host, 'emoji'), unread(friend, 'emoji')], [[], []]);
});

test('no malformed message brings the server down, in the menu, a lobby or a match', async (t) => {
  const server = await gameServer(t);
  const [idler, host, seated, opponent] = await connectMany(server, 4);
  await privateLobby([host], GameKind.SnakeAdventure);
  for (const client of [seated, opponent]) await join(client);
  await loadBoards([seated, opponent]);
  await nextTurn(seated);
  const balances = { ...seated.player.balances };

  const events = `join leave validate_room color_change character_hange kick on_start_private_game room_check
    reconnect_to_game get_pawn_data on_dice_rolled on_pawn_moved on_bot_rolled_dice on_bot_moved_pawn deduct_gem add_coin
    invite reject_invite emoji message ping`.split(/\s+/);
  const payloads = [
    [],
    [null],
    [-5],
    [500],
    ['null'],
    ['{'],
    [[]],
    [{ toString: 1 }],
    [{ joinAction: 4 }],
    [{ joinAction: 3 }],
  ];
  for (const client of [idler, host, seated]) {
    for (const event of events) for (const payload of payloads) client.emit(event, ...payload);
    client.emit('ping', { time: 1 });
    while ((await client.next('pong')).time !== 1);
  }
  assert.equal((await control(server, 'rooms')).length, 2);
  assert.deepEqual(seated.player.balances, balances);
});
