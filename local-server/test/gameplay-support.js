import { GameKind } from '../src/gameplay/boards.js';
import { control, serverFor, TestSocket } from './support.js';

const NEVER = 2 ** 31 - 1;

/** A fast server on which no wait runs out, except those that the test names. */
export async function gameServer(test, timing = {}, speed = 1000) {
  const server = await serverFor(test, { speed });
  const waits = Object.keys(await control(server, 'timing'));
  await control(server, 'timing', { ...Object.fromEntries(waits.map((name) => [name, NEVER])), ...timing });
  return server;
}

/** A connected player, a new one unless given. The socket also has `player` and `id`. */
export async function connect(server, player = server.players.create()) {
  const { token } = server.tokens.issue(player, 'access');
  return Object.assign(await TestSocket.connect(server, 'gameplay', { token }), { player, id: player.id });
}

export const connectMany = (server, count) => Promise.all(Array.from({ length: count }, () => connect(server)));

/** Resolves once the server has handled all that the clients sent, and they have all that it sent them until then. */
export async function settle(...clients) {
  for (const client of [...clients, ...clients]) {
    client.emit('ping', { time: 0 });
    await client.next('pong');
  }
}

export const unread = (client, event) => client.inbox.filter(([name]) => name === event).map(([, data]) => data);

/** The last message of that name so far; the earlier ones are dropped. */
export async function latest(client, event) {
  await settle(client);
  let data = await client.next(event);
  while (unread(client, event).length > 0) data = await client.next(event);
  return data;
}

/** Sends a join, by default for a public Classic game of two, and resolves to the room. */
export function join(client, settings = {}) {
  client.inbox = [];
  client.emit('join', {
    joinAction: 1,
    maxPlayers: 2,
    color: 0,
    coins: 100,
    gameName: GameKind.SnakeClassic,
    ...settings,
  });
  return client.next('room');
}

/** A private lobby with these clients in it, the first as its host. Resolves to its code. */
export async function privateLobby([host, ...guests], gameName = GameKind.SnakeClassic) {
  const { roomName } = await join(host, { joinAction: 2, gameName });
  for (const guest of guests) await join(guest, { joinAction: 3, gameName, roomName });
  return roomName;
}

/** Waits for the start and loads the board, as every client does. Resolves to the room. */
export async function loadBoards(clients) {
  let room;
  for (const client of clients) {
    room = await client.next('on_game_started');
    client.emit('get_pawn_data', room.roomName);
    await client.next('on_reconnected');
  }
  return room;
}

/** A public match of `people` clients, seated in order, about to have its first turn. */
export async function startMatch(server, { people = 2, dice = [], pawns = [], ...settings } = {}) {
  await control(server, 'dice', { values: dice });
  await control(server, 'positions', { pawns });
  const clients = await connectMany(server, people);
  for (const client of clients) await join(client, { maxPlayers: people, ...settings });
  const { roomName } = await loadBoards(clients);
  for (const client of clients) client.roomName = roomName;
  return clients;
}

/** The next turn, once it has reached all these clients. */
export async function nextTurn(...clients) {
  const [{ turnData }] = await Promise.all(clients.map((client) => client.next('on_turn_started')));
  return turnData;
}

export function roll(client, { index, dice, actionIndex }) {
  client.emit('on_dice_rolled', { index, dice, actionIndex });
}

export function move(client, { index, dice, actionIndex }, pawnIndex, pawnBoardIndex) {
  client.emit('on_pawn_moved', { index, dice, actionIndex, pawnIndex, pawnBoardIndex });
}

export const positionsIn = ({ playerData }) => playerData.map(({ pawnPos }) => pawnPos);
