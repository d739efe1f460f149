// The adventure map's snakes, ladders and jumps, as an overlay drawn from the board table.
'use strict';

const {
  WHITE,
  at,
  circle,
  ellipse,
  line,
  moulded,
  placed,
  polyline,
  save,
  shadow,
  sparkle,
  stroke,
  times,
  turned,
  vertical,
} = require('./svg');
const { distance, smooth, stations } = require('./curves');
const { cloud } = require('./scenery');
const { beside, ladder, snake } = require('./snakes');
const board = require('../../boards.json').SnakeAdventure;

const toy = moulded(3);
const RAINBOW = ['#ff5a6a', '#ffa63c', '#ffe85a', '#5edc6a', '#45b4ff', '#a070ff'];

const cell = (number) => board.cells[number - 1];

function jump({ from, landing, path: dash }) {
  const trail = stations(smooth(dash), 6).filter(({ point }) => distance(point, dash.at(-1)) > 42);
  const band = (colour, offset, width) =>
    line(polyline(trail.map((station) => beside(station, offset))), colour, width);
  const puff = at(...trail.at(-1).point, turned(trail.at(-1).angle + 90, placed(0, 12, 0.4, cloud)));
  const [padX, padY] = cell(from);
  const hop = times(9, (step) => {
    const t = 0.16 + step * 0.085;
    return circle(
      padX + (landing[0] - padX) * t,
      padY + (landing[1] - padY) * t - 300 * t * (1 - t),
      5,
      WHITE,
      stroke('#7a4ad8', 2),
    );
  });
  const springPad = at(
    padX,
    padY,
    toy.ellipse(0, 24, 43, 30, '#7a5cd8'),
    [17, 9].map((y) => toy.tube(`M-34 ${y}a34 27 0 0 0 68 0`, 3.5, '#e4eaff')),
    toy.ellipse(0, -1, 45, 34, '#a868ff'),
    ellipse(0, -1, 35, 25, vertical(WHITE, '#e6d4ff'), stroke('#ffe066', 4)),
  );
  return [
    RAINBOW.map((_, index) => band(WHITE, 8 * index - 20, 15)),
    RAINBOW.map((colour, index) => band(colour, 8 * index - 20, 8.5)),
    puff,
    at(...landing, shadow(0, 28, 58, 13), placed(0, 22, 0.68, cloud), sparkle(-44, -46, 11), sparkle(48, -76, 9)),
    hop,
    springPad,
  ];
}

const ladders = board.ladders.map(({ from, to }) => ladder(cell(from), cell(to)));
const snakes = board.snakes.map((entry, index) => snake(entry, index));
save('adventure/movers', 1080, 1920, board.jumps.map(jump), ladders, snakes);
