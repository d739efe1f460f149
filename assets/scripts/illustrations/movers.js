// The adventure map's snakes, ladders and jumps, as an overlay drawn from the board table.
'use strict';

const {
  INK,
  WHITE,
  at,
  circle,
  dark,
  ellipse,
  light,
  line,
  mirrored,
  moulded,
  path,
  placed,
  polar,
  polygon,
  polyline,
  save,
  shadow,
  sparkle,
  stroke,
  times,
  turned,
  vertical,
} = require('./svg');
const { distance, heading, shifted, smooth, stations } = require('./curves');
const { eyes } = require('./faces');
const { cloud } = require('./scenery');
const board = require('../../boards.json').SnakeAdventure;

const toy = moulded(3);
const SHADOW = { opacity: 0.22 };
const SKINS = [
  ['#9a55f0', '#ffe066'],
  ['#ff5a4a', '#fff0c8'],
  ['#2f8ff5', '#a8f4ff'],
  ['#14b88a', '#eaff7a'],
  ['#f5409c', '#ffe066'],
];
const RAINBOW = ['#ff5a6a', '#ffa63c', '#ffe85a', '#5edc6a', '#45b4ff', '#a070ff'];

const cell = (number) => board.cells[number - 1];
const beside = ({ point: [x, y], angle }, offset) => shifted([polar(offset, angle + 90)], x, y)[0];

function ladder({ from, to }) {
  // The ends rest on the rims of the two cells, clear of their numbers.
  const [near, far] = [24, distance(cell(from), cell(to)) - 26];
  const rails = `M${near} -21H${far}M${near} 21H${far}`;
  const rungs = stations(
    [
      [near + 16, 0],
      [far - 16, 0],
    ],
    29,
  ).map(({ point: [x] }) => x);
  const rungLines = rungs.map((x) => `M${x} -21v42`).join('');
  const laid = (...shapes) => at(...cell(from), turned(heading(cell(from), cell(to)), shapes));
  return [
    at(7, 7, laid(line(rails + rungLines, INK, 12, SHADOW))),
    laid(
      toy.tube(rungLines, 8, '#ffe09a'),
      toy.tube(rails, 10, '#f5a23c'),
      line(`M${near} -23H${far}M${near} 19H${far}`, '#ffd88a', 3),
      rungs.map((x) => [circle(x, -21, 2.2, '#8a4a2c'), circle(x, 21, 2.2, '#8a4a2c')]),
    ),
  ];
}

const snakeHead = (skin, marking) => [
  line('M0 20v15l-6 8M0 35l6 8', '#e01848', 4),
  toy.path('M-25-10C-32-36-4-38 0-22C4-38 32-36 25-10C42 8 24 25 0 25S-42 8-25-10Z', skin),
  mirrored(
    ellipse(13, -16, 10, 11.5, WHITE),
    circle(5, 1, 1.8, dark(skin, 0.6)),
    circle(23, 5, 4.5, marking, { opacity: 0.8 }),
  ),
  eyes(12, -15, 0.62),
  path('M-16 8Q0 14 16 8Q12 21 0 21T-16 8Z', '#6a1238'),
  mirrored(path('M5 11L12 9.5L9 18Z', WHITE)),
];

function snake({ path: ride }, index) {
  const [skin, marking] = SKINS[index % SKINS.length];
  const spine = stations(smooth(ride), 4).filter(({ point }) => distance(point, ride.at(-1)) > 24);
  const girth = (step) => 1.5 + 14.5 * Math.min(1, 2.1 * (1 - step / (spine.length - 1))) ** 0.8;
  const outline = (width) =>
    polygon([
      ...spine.map((station, step) => beside(station, width * girth(step))),
      ...spine.map((station, step) => beside(station, -width * girth(step))).reverse(),
    ]);
  const diamonds = spine.map(
    ({ point, angle }, step) =>
      step % 6 === 3 &&
      placed(...point, girth(step) / 16, turned(angle, path('M-7 0L0-10L7 0L0 10Z', marking, stroke(marking, 3)))),
  );
  return [
    at(4, 7, path(outline(1.1), INK, SHADOW)),
    path(outline(1), dark(skin, 0.1), stroke(dark(skin, 0.6), 3)),
    at(-1, -2, path(outline(0.62), light(skin, 0.18))),
    diamonds,
    at(...ride[0], shadow(3, 20, 36, 16), turned(index % 2 ? 10 : -10, snakeHead(skin, marking))),
  ];
}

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

save('adventure/movers', 1080, 1920, board.jumps.map(jump), board.ladders.map(ladder), board.snakes.map(snake));
