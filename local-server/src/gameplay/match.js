import { DIE_ANIMATION, moveAnimation, THINKING, TURN_GAP } from './pacing.js';
import { REROLL_PRICES } from './prices.js';
import { Roll } from './roll.js';
import { HOME } from './rules.js';
import { Table } from './table.js';

export const ONLINE_MODE = 1;

/** What the match waits for; the numbers are the snapshot's `interactionState`. */
const Awaiting = Object.freeze({ Roll: 1, Move: 2, Nothing: 3 });

/** The turn machine of one room. Until the match is over its alarm is always set, so no client can stall it. */
export class Match {
  isOver = false;

  #room;
  #script;
  #wallet;
  #alarm;
  #onOver;

  /** Zero until the first turn. */
  #actionIndex = 0;
  #seat = 0;
  #roll = new Roll([1]);
  #awaiting = Awaiting.Nothing;
  #deadline = 0;
  /** When the clients will have played everything that was sent. */
  #idleAt = 0;
  /** The person who has been asked to act for the computer seat. */
  #asked = null;
  /** The people whose board has loaded. */
  #ready = new Set();
  #rerollsUsed;

  constructor(room, { script, wallet, alarm, onOver }) {
    this.#room = room;
    this.#script = script;
    this.#wallet = wallet;
    this.#alarm = alarm;
    this.#onOver = onOver;
    this.#rerollsUsed = room.members.map(() => 0);
    this.table = new Table(room, script.takePositions());
    alarm.after(script.timing.readyWait, () => this.#startTurn(0));
  }

  // What the clients ask and report.

  /** The member has loaded the board and asks how things stand. */
  synchronise(member) {
    this.#ready.add(member);
    this.#sendSnapshot(member);
    this.#startWhenReady();
  }

  rejoin(member) {
    member.present = true;
    // Only a room update lets the client tap again.
    this.#room.announce();
    if (this.#waitsFor(member)) this.#setTurnClock();
    this.#sendSnapshot(member);
  }

  disconnect(member) {
    member.present = false;
    if (this.#waitsFor(member)) this.#setTurnClock();
    this.#startWhenReady();
  }

  leave(member) {
    member.present = false;
    this.table.departed.push(this.#room.members.indexOf(member));
    if (this.#waitsFor(member) || (this.#awaiting !== Awaiting.Nothing && this.#isDecided())) this.#endTurn(false);
    this.#startWhenReady();
  }

  reportRoll(member, report) {
    if (member !== this.#actor || !this.#expects(Awaiting.Roll, report)) return;
    if (this.#roll.accept(report.dice)) this.#playRoll(member);
    else this.#sendSnapshot(member);
  }

  reportMove(member, report) {
    if (member !== this.#actor || !this.#isCurrent(report) || this.#awaiting === Awaiting.Nothing) return;
    const move = this.#awaiting === Awaiting.Move && this.#moveIn(report);
    if (move) this.#playMove(move, member);
    else this.#sendSnapshot(member);
  }

  answerRoll(member, answer) {
    if (member === this.#asked && this.#expects(Awaiting.Roll, answer)) this.#playRoll();
  }

  answerMove(member, answer) {
    const move = member === this.#asked && this.#expects(Awaiting.Move, answer) && this.#moveIn(answer);
    if (move) this.#playMove(move);
  }

  buyReroll(member, gems) {
    if (member !== this.#actor || this.#awaiting !== Awaiting.Roll) return;
    // A client that has counted a reroll which came too late is ahead in the price list.
    const prices = REROLL_PRICES.slice(this.#rerollsUsed[this.#seat]);
    if (!prices.includes(gems) || !this.#wallet.debit(member.player, 'gem', gems)) return;
    this.#rerollsUsed[this.#seat] += 1;
    this.#roll.reroll();
  }

  snapshot() {
    const { members, kind } = this.#room;
    const { sides, finished } = this.table;
    const maxTime = this.#script.timing.turnTime / 1000;
    const msLeft = Math.max(0, Math.round(this.#deadline - this.#alarm.now));
    return {
      playerData: sides.map(({ pawns }, seat) => ({
        color: members[seat].color,
        pawnPos: pawns,
        totalPawn: pawns.length,
        gameOverPlayers: finished.map((finisher) => members[finisher].id),
      })),
      index: this.#seat,
      dice: this.#roll.value,
      room: this.#room.info(),
      time: this.#awaiting === Awaiting.Nothing ? maxTime : msLeft / 1000,
      maxTime,
      gameCompletePlayers: finished,
      gameMode: ONLINE_MODE,
      gameName: kind,
      interactionState: this.#awaiting,
      actionIndex: this.#actionIndex,
    };
  }

  stop() {
    this.#alarm.cancel();
  }

  get #actor() {
    return this.#room.members[this.#seat];
  }

  #waitsFor(member) {
    return member === this.#actor && this.#awaiting !== Awaiting.Nothing;
  }

  #isCurrent(report) {
    return report?.actionIndex === this.#actionIndex && report.index === this.#seat;
  }

  #expects(step, report) {
    return this.#awaiting === step && this.#isCurrent(report);
  }

  /** The reported move, if it is legal and the client sees the board as the server does. */
  #moveIn({ pawnIndex, dice, pawnBoardIndex }) {
    const move = dice === this.#roll.value && this.table.plan(this.#seat, pawnIndex, dice);
    return move && move.from === (pawnBoardIndex > 0 ? pawnBoardIndex : HOME) ? move : null;
  }

  #sendSnapshot(member) {
    if (member === this.#actor) this.#roll.noteSnapshot();
    this.#room.tell(member, 'on_reconnected', this.snapshot());
  }

  // The course of a turn.

  #startWhenReady() {
    if (this.#actionIndex > 0 || !this.#room.audience.every((member) => this.#ready.has(member))) return;
    // With nobody connected the full wait stands, in case someone comes back.
    if (this.#room.audience.length > 0 || this.#isDecided()) this.#alarm.after(TURN_GAP, () => this.#startTurn(0));
  }

  /** Nobody would sit through a race between computer seats. */
  #isDecided() {
    const { racing } = this.table;
    return racing.length < 2 || racing.every((seat) => this.#room.members[seat].isComputer);
  }

  #startTurn(seat) {
    if (this.#isDecided()) {
      this.isOver = true;
      return this.#onOver();
    }
    this.#seat = this.table.isRacing(seat) ? seat : this.table.seatAfter(seat);
    this.#actionIndex += 1;
    this.#roll = new Roll(this.#script.throwDice(1 + REROLL_PRICES.length));
    const time = this.#script.timing.turnTime / 1000;
    this.#room.tellAll('on_turn_started', {
      turnData: { ...this.#rollData(), time, maxTime: time, reRollDice: this.#roll.values },
      currentActionIndex: this.#actionIndex,
    });
    this.#await(Awaiting.Roll);
  }

  #await(step) {
    this.#awaiting = step;
    this.#asked = null;
    this.#deadline = this.#alarm.now + this.#script.timing.turnTime;
    if (this.#actor.isComputer) this.#whenIdle(THINKING, () => this.#askForComputer());
    else this.#setTurnClock();
  }

  #setTurnClock() {
    const patience = this.#actor.present ? Infinity : this.#alarm.now + this.#script.timing.absentWait;
    this.#alarm.at(Math.min(this.#deadline, patience), () => this.#actForSeat());
  }

  #askForComputer() {
    this.#asked = this.#room.audience.find((member) => this.#ready.has(member));
    if (!this.#asked) return this.#actForSeat();
    const request = this.#awaiting === Awaiting.Roll ? 'bot_dice_roll_data' : 'bot_pawn_move_data';
    this.#room.tell(this.#asked, request, this.#rollData());
    this.#alarm.after(this.#script.timing.answerWait, () => this.#actForSeat());
  }

  #actForSeat() {
    if (this.#awaiting === Awaiting.Roll) this.#playRoll();
    else this.#playMove(this.table.bestMove(this.#seat, this.#roll.value));
  }

  /** A report never goes back to its sender, whose client would play it again. */
  #playRoll(sender) {
    this.#room.tellAll('on_dice_rolled', this.#rollData(), sender);
    this.#allowFor(DIE_ANIMATION);
    if (this.table.bestMove(this.#seat, this.#roll.value)) this.#await(Awaiting.Move);
    else this.#endTurn(this.#roll.value === 6);
  }

  #playMove(move, sender) {
    this.table.apply(this.#seat, move);
    this.#room.tellAll(
      'on_pawn_moved',
      { ...this.#rollData(), pawnIndex: move.pawn, pawnBoardIndex: move.from },
      sender,
    );
    this.#allowFor(moveAnimation(this.table.board, move));
    this.#endTurn(move.extraTurn);
  }

  #endTurn(playsAgain) {
    this.#awaiting = Awaiting.Nothing;
    this.#whenIdle(0, () => {
      const seat = this.#seat;
      this.#room.tellAll('on_turn_finished', { turnData: { index: seat }, reconnectData: this.snapshot() });
      const rank = this.table.finished.indexOf(seat) + 1;
      if (rank > 0) this.#room.tellAll('on_game_finished', { rank, index: this.#actor.id });
      this.#alarm.after(TURN_GAP, () => this.#startTurn(playsAgain ? seat : this.table.seatAfter(seat)));
    });
  }

  #rollData() {
    return { index: this.#seat, dice: this.#roll.value, actionIndex: this.#actionIndex };
  }

  #allowFor(animation) {
    this.#idleAt = Math.max(this.#idleAt, this.#alarm.now) + animation;
  }

  #whenIdle(pause, action) {
    this.#alarm.at(Math.max(this.#idleAt, this.#alarm.now) + pause, action);
  }
}
