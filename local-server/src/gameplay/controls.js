import { HttpError } from '../core/http.js';
import { DEFAULT_TIMING } from './pacing.js';
import { isDieValue } from './roll.js';
import { HOME } from './rules.js';

/** At any speed from 1 up, this stays within what a timer can count. */
const LONGEST_WAIT = 2 ** 31 - 1;

const isListOf = (list, test) => Array.isArray(list) && list.every(test);
const isCell = (cell) => cell === HOME || (Number.isInteger(cell) && cell >= 1);

function demand(condition, message) {
  if (!condition) throw new HttpError(400, message);
}

/** The test controls of rooms and matches. */
export function addGameplayControls(controls, { script, rooms, announceConstants }) {
  controls.add('dice', ({ values }) => {
    demand(
      isListOf(values, (turn) => [turn].flat().every(isDieValue)),
      '"values" lists a die value for each turn',
    );
    script.dice = values.map((turn) => [turn].flat());
  });

  controls.add('positions', ({ pawns }) => {
    demand(
      isListOf(pawns, (cells) => isListOf(cells, isCell)),
      '"pawns" lists the cells of each seat',
    );
    script.positions = pawns;
  });

  controls.add('timing', (waits) => {
    for (const [name, wait] of Object.entries(waits)) {
      demand(Object.hasOwn(DEFAULT_TIMING, name), `The waits are ${Object.keys(DEFAULT_TIMING).join(', ')}`);
      demand(Number(wait) >= 0 && Number(wait) <= LONGEST_WAIT, `"${name}" is in milliseconds`);
    }
    for (const [name, wait] of Object.entries(waits)) script.timing[name] = Number(wait);
    if ('turnTime' in waits) announceConstants();
    return script.timing;
  });

  controls.add('rooms', ({ player }) =>
    rooms
      .all()
      .filter(({ members }) => player === undefined || members.some(({ id }) => id === String(player)))
      .map((room) => room.match?.snapshot() ?? { room: room.info() }),
  );
}
