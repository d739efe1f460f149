import { DEFAULT_ITEMS } from '../economy/catalogue.js';
import { GameKind } from './boards.js';

export const NO_COLOR = -1;
export const COLORS = [0, 1, 2, 3];

const LONGEST_ITEM_NAME = 64;

/** Someone in a room: a person, or a computer seat under a resident's name. */
export class Member {
  /** False from a lost connection until the rejoin, and for good after leaving. */
  present = true;

  constructor(player, { color, equippedPawn, equippedDice, equippedFrame }) {
    this.player = player;
    this.color = COLORS.includes(color) ? color : NO_COLOR;
    this.pawnItem = equippedPawn;
    this.diceItem = itemOr(equippedDice, DEFAULT_ITEMS.Dice);
    this.frameItem = itemOr(equippedFrame, DEFAULT_ITEMS.Frame);
  }

  static computer(player, kind) {
    const { Pawn, Character, Dice, Frame } = player.equipped;
    const equippedPawn = kind === GameKind.SnakeAdventure ? Character : Pawn;
    return new Member(player, { equippedPawn, equippedDice: Dice, equippedFrame: Frame });
  }

  get id() {
    return this.player.id;
  }

  get isComputer() {
    return Boolean(this.player.resident);
  }
}

/** Items are only looks, so any short name is passed on for the other clients to make sense of. */
export function itemOr(name, fallback) {
  return typeof name === 'string' && name.length > 0 && name.length <= LONGEST_ITEM_NAME ? name : fallback;
}

/** A lobby, and then the table at which its members play. From the start on, a member's position is its seat. */
export class Room {
  members = [];
  /** The running `Match`, or null in a lobby. */
  match = null;
  hasPlayed = false;
  #clients;

  /** The alarm fills a public lobby with computer seats, or closes an empty private one. */
  constructor({ name, kind, size, stake, isPublic }, clients, alarm) {
    Object.assign(this, { name, kind, size, stake, isPublic, alarm });
    this.#clients = clients;
  }

  get isFull() {
    return this.members.length >= this.size;
  }

  get isPrivateLobby() {
    return !this.isPublic && !this.match;
  }

  get host() {
    return this.members[0];
  }

  /** The people who are here now. */
  get audience() {
    return this.members.filter((member) => member.present && !member.isComputer);
  }

  memberOf(player) {
    return this.members.find((member) => member.player === player);
  }

  tell(member, event, data) {
    this.#clients.send(member.id, event, data);
  }

  tellAll(event, data, except) {
    for (const member of this.audience) if (member !== except) this.tell(member, event, data);
  }

  announce() {
    this.tellAll('room', this.info());
  }

  /** The room as the clients know it. */
  info() {
    const present = this.members.filter((member) => member.present);
    const seats = this.match ? this.members : [];
    return {
      roomName: this.name,
      players: present.map(({ id }) => id),
      roomPlayers: seats.map(({ id }) => id),
      isPublic: this.isPublic,
      isFull: this.isFull,
      gameCompleted: this.match?.isOver ?? false,
      color: present.map(({ color }) => color),
      roomColors: seats.map(({ color }) => color),
      equippedPawn: this.members.map(({ pawnItem }) => pawnItem),
      equippedDice: this.members.map(({ diceItem }) => diceItem),
      equippedFrame: this.members.map(({ frameItem }) => frameItem),
      equippedBoard: '',
      gameStarted: this.match !== null,
      gameName: this.kind,
    };
  }
}
