import { DEFAULT_ITEMS } from '../economy/catalogue.js';
import { boardFor, GameKind } from './boards.js';
import { PRIVATE_STAKE, STAKES } from './prices.js';
import { COLORS, itemOr, Member, NO_COLOR } from './room.js';

export const IN_MAINTENANCE = 'Server in maintenance';

const JoinAction = Object.freeze({ MatchMaking: 1, CreatePrivate: 2, JoinPrivate: 3, Reconnect: 4 });

/** One player's requests before a match: finding or making a room, and getting ready in it. */
export class Lobby {
  #player;
  #socket;
  #rooms;
  #script;
  #serverSettings;

  constructor(socket, rooms, script, serverSettings) {
    this.#player = socket.data.player;
    this.#socket = socket;
    this.#rooms = rooms;
    this.#script = script;
    this.#serverSettings = serverSettings;
  }

  join(settings) {
    switch (settings?.joinAction) {
      case JoinAction.MatchMaking:
        return this.#findMatch(settings);
      case JoinAction.CreatePrivate:
        return this.#createPrivate(settings);
      case JoinAction.JoinPrivate:
        return this.#joinPrivate(settings);
      case JoinAction.Reconnect:
        return this.#rooms.rejoin(this.#player, settings.roomName);
    }
  }

  leave(code) {
    // The leave that follows a finished match must not hit the next room.
    if (this.#rooms.named(code) === this.#rooms.of(this.#player)) this.#rooms.leave(this.#player);
  }

  validate(code) {
    const room = this.#joinable(code);
    if (room) this.#socket.emit('validate_room', { gameName: room.kind, roomName: room.name });
  }

  chooseColor(color) {
    const room = this.#privateLobby();
    if (!room) return;
    const isFree = COLORS.includes(color) && room.members.every((member) => member.color !== color);
    if (isFree) room.memberOf(this.#player).color = color;
    room.announce();
  }

  chooseCharacter(name) {
    const room = this.#privateLobby();
    if (room?.kind !== GameKind.SnakeAdventure) return;
    room.memberOf(this.#player).pawnItem = itemOr(name, DEFAULT_ITEMS.Character);
    room.announce();
  }

  kick(id) {
    const room = this.#hostedLobby();
    const guest = room?.members.find((member) => member.id === id && member !== room.host);
    if (!guest) return;
    room.tell(guest, 'kicked', guest.id);
    this.#rooms.leave(guest.player);
  }

  start() {
    const room = this.#hostedLobby();
    const hasChosen = ({ color, pawnItem }) => (room.kind === GameKind.SnakeAdventure ? pawnItem : color !== NO_COLOR);
    if (room?.members.every(hasChosen)) this.#rooms.start(room);
  }

  #findMatch(settings) {
    const { gameName: kind, coins: stake, fillWithBot } = settings;
    const size = kind === GameKind.SnakeAdventure ? 2 : settings.maxPlayers;
    if (!boardFor(kind) || ![2, 3, 4].includes(size) || !STAKES.includes(stake)) return this.#refuse('No such game');
    if (!this.#mayPlayFor(stake)) return;

    this.#rooms.leave(this.#player);
    const fits = (room) =>
      room.isPublic && !room.match && room.kind === kind && room.size === size && room.stake === stake;
    const room = this.#rooms.all().find(fits) ?? this.#rooms.open({ kind, size, stake, isPublic: true });
    const equippedPawn = itemOr(settings.equippedPawn, DEFAULT_ITEMS.Pawn);
    this.#rooms.enter(room, new Member(this.#player, { ...settings, equippedPawn }));

    const { fillWait, quickFillWait } = this.#script.timing;
    if (room.isFull) this.#rooms.start(room);
    else if (fillWithBot === true) room.alarm.after(quickFillWait, () => this.#rooms.start(room));
    else if (room.members.length === 1) room.alarm.after(fillWait, () => this.#rooms.start(room));
  }

  #createPrivate(settings) {
    const kind = settings.gameName;
    if (!boardFor(kind)) return this.#refuse('No such game');
    if (!this.#mayPlayFor(PRIVATE_STAKE)) return;
    const size = kind === GameKind.SnakeAdventure ? 2 : 4;
    this.#enterPrivate(this.#rooms.open({ kind, size, stake: PRIVATE_STAKE, isPublic: false }), settings);
  }

  #joinPrivate(settings) {
    const room = this.#joinable(settings.roomName);
    // A client that is after a rematch asks again and again until it hears of the room.
    if (room?.memberOf(this.#player)) room.announce();
    else if (room) this.#enterPrivate(room, settings);
  }

  /** The colour, or in Adventure the character, is chosen in the lobby. */
  #enterPrivate(room, settings) {
    const equippedPawn = room.kind === GameKind.SnakeAdventure ? '' : itemOr(settings.equippedPawn, DEFAULT_ITEMS.Pawn);
    this.#rooms.leave(this.#player);
    this.#rooms.enter(room, new Member(this.#player, { ...settings, color: NO_COLOR, equippedPawn }));
  }

  /** The private room with that code; if the player cannot join it, they are told why. */
  #joinable(code) {
    const room = this.#rooms.named(code);
    if (!room || room.isPublic) return this.#refuse('Room not found');
    if (room.match) return this.#refuse('The game has already started');
    if (room.isFull && !room.memberOf(this.#player)) return this.#refuse('Room is full');
    return this.#mayPlayFor(room.stake) ? room : undefined;
  }

  /** If not, the player is told why. */
  #mayPlayFor(stake) {
    if (this.#serverSettings.version.maintenance) this.#refuse(IN_MAINTENANCE);
    else if (this.#player.balances.coin < stake) this.#refuse('Not enough coins');
    else return true;
    return false;
  }

  #refuse(reason) {
    this.#socket.emit('no_room', reason);
  }

  #privateLobby() {
    const room = this.#rooms.of(this.#player);
    return room?.isPrivateLobby ? room : undefined;
  }

  #hostedLobby() {
    const room = this.#privateLobby();
    return room?.host.player === this.#player ? room : undefined;
  }
}
