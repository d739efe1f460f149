import { Random } from '../core/random.js';
import { Alarm } from './alarm.js';
import { boardFor, GameKind } from './boards.js';
import { Match, ONLINE_MODE } from './match.js';
import { Results } from './results.js';
import { COLORS, Member, NO_COLOR, Room } from './room.js';

/** How long an empty private lobby keeps its code, in real time: people take as long to come back at any speed. */
const EMPTY_LOBBY_LIFE = 5 * 60 * 1000;

/** All rooms, who is in which, and a room's way from its lobby through a match to its end. */
export class Rooms {
  #server;
  #clients;
  #script;
  #results;
  #random;
  #byName = new Map();
  #byPlayer = new Map();

  constructor(server, clients, script) {
    this.#server = server;
    this.#clients = clients;
    this.#script = script;
    this.#results = new Results(server, clients);
    this.#random = new Random(server.options.seed);
  }

  all() {
    return [...this.#byName.values()];
  }

  /** The lobby shows a code in groups, and people type it so. */
  named(code) {
    return typeof code === 'string' ? this.#byName.get(code.replace(/\s/g, '')) : undefined;
  }

  of(player) {
    return this.#byPlayer.get(player);
  }

  open(settings) {
    let name;
    do name = String(this.#random.int(100000, 999999));
    while (this.#byName.has(name));
    const alarm = new Alarm(settings.isPublic ? this.#server.options.speed : 1);
    const room = new Room({ name, ...settings }, this.#clients, alarm);
    this.#byName.set(name, room);
    return room;
  }

  enter(room, member) {
    if (!room.isPublic) room.alarm.cancel();
    room.members.push(member);
    this.#byPlayer.set(member.player, room);
    room.announce();
  }

  /** Takes a player out of their room for good; in a match that forfeits the stake. */
  leave(player) {
    const room = this.of(player);
    if (!room) return;
    this.#byPlayer.delete(player);
    if (room.match) room.match.leave(room.memberOf(player));
    else this.#removeFromLobby(room, player, { keepCode: room.hasPlayed });
  }

  /** A seat in a match is kept; a place in a lobby is not, and the client joins again by itself. */
  disconnect(player) {
    const room = this.of(player);
    if (!room) return;
    if (room.match) return room.match.disconnect(room.memberOf(player));
    this.#byPlayer.delete(player);
    this.#removeFromLobby(room, player, { keepCode: true });
  }

  rejoin(player, roomName) {
    const room = this.of(player);
    if (room?.match) room.match.rejoin(room.memberOf(player));
    else this.#results.answerRejoin(player, roomName);
  }

  /** What a client that remembers a room is told about it. */
  check(player, roomName) {
    const room = this.named(roomName);
    const member = room?.memberOf(player);
    // Finding itself among the seats would send a client back into the match that it has left.
    if (!room || (member && this.of(player) !== room)) return {};
    return {
      previousUsedColors: room.members.map(({ color }) => color),
      color: member?.color ?? NO_COLOR,
      maxplayers: room.match ? room.members.length : room.size,
      maxPawns: boardFor(room.kind).pawns,
      isPlaying: Boolean(member && room.match),
      index: room.members.indexOf(member),
      room: room.info(),
      gameMode: ONLINE_MODE,
    };
  }

  /** Takes the stakes and starts the match. Free seats of a public room go to the computer. */
  start(room) {
    // Coins can be spent while their owner waits.
    const short = room.members.filter(({ player }) => player.balances.coin < room.stake);
    for (const member of short) {
      room.tell(member, 'no_room', 'Not enough coins');
      this.leave(member.player);
    }
    if (room.members.length < (room.isPublic ? 1 : 2)) return;

    room.alarm.cancel();
    for (const { player } of room.members) this.#server.wallet.debit(player, 'coin', room.stake);
    if (room.isPublic) this.#fillWithComputers(room);
    arrangeSeats(room);
    room.match = new Match(room, {
      script: this.#script,
      wallet: this.#server.wallet,
      alarm: new Alarm(this.#server.options.speed),
      onOver: () => this.#finish(room),
    });
    room.tellAll('on_game_started', room.info());
  }

  /** No match outlives the process, so those who are still at a table get their stakes back. */
  close() {
    for (const [player, room] of this.#byPlayer) if (room.match) this.#server.wallet.credit(player, 'coin', room.stake);
    for (const room of this.all()) {
      room.alarm.cancel();
      room.match?.stop();
    }
    this.#byPlayer.clear();
    this.#byName.clear();
  }

  #fillWithComputers(room) {
    while (!room.isFull) {
      const free = this.#server.players.computers().filter((player) => !room.memberOf(player));
      room.members.push(Member.computer(this.#random.pick(free), room.kind));
    }
  }

  #finish(room) {
    for (const { player } of room.members) if (this.of(player) === room) this.#byPlayer.delete(player);
    this.#results.settle(room, (player) => this.#byPlayer.has(player));
    room.match = null;
    room.members = [];
    room.hasPlayed = true;
    this.#vacate(room, { keepCode: true });
  }

  #removeFromLobby(room, player, options) {
    room.members = room.members.filter((member) => member.player !== player);
    if (room.members.length > 0) room.announce();
    else this.#vacate(room, options);
  }

  /** A private code stays good for a rematch, or for a host who has lost the connection. */
  #vacate(room, { keepCode }) {
    room.alarm.cancel();
    if (room.isPublic || !keepCode) this.#byName.delete(room.name);
    else room.alarm.after(EMPTY_LOBBY_LIFE, () => this.#byName.delete(room.name));
  }
}

/** Gives every member a colour: the one they wish for, unless an earlier member has it. */
function arrangeSeats({ members, kind, isPublic }) {
  // In public Ludo each client colours its opponents itself, so all may keep their wish.
  const mayShare = isPublic && kind === GameKind.Ludo;
  members.forEach((member, seat) => {
    const isTaken = !mayShare && members.slice(0, seat).some(({ color }) => color === member.color);
    if (member.color !== NO_COLOR && !isTaken) return;
    member.color = COLORS.find((candidate) => members.every(({ color }) => color !== candidate));
  });
  if (!isPublic && kind === GameKind.Ludo) members.sort((a, b) => a.color - b.color);
}
