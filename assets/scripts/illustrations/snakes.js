// The snakes and ladders that every board is drawn with.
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
  shadow,
  stroke,
  turned,
} = require('./svg');
const { distance, heading, shifted, smooth, stations } = require('./curves');
const { eyes } = require('./faces');

const toy = moulded(3);
const SHADOW = { opacity: 0.22 };
const SKINS = [
  ['#9a55f0', '#ffe066'],
  ['#ff5a4a', '#fff0c8'],
  ['#2f8ff5', '#a8f4ff'],
  ['#14b88a', '#eaff7a'],
  ['#f5409c', '#ffe066'],
];

const beside = ({ point: [x, y], angle }, offset) => shifted([polar(offset, angle + 90)], x, y)[0];

/** A ladder between two points, in the colours of its rails and its rungs. */
function ladder(from, to, [rail, rung] = ['#f5a23c', '#ffe09a']) {
  // The ends rest on the rims of the two cells, clear of their numbers.
  const [near, far] = [24, distance(from, to) - 26];
  const rails = `M${near} -21H${far}M${near} 21H${far}`;
  const rungs = stations(
    [
      [near + 16, 0],
      [far - 16, 0],
    ],
    29,
  ).map(({ point: [x] }) => x);
  const rungLines = rungs.map((x) => `M${x} -21v42`).join('');
  const laid = (...shapes) => at(...from, turned(heading(from, to), shapes));
  return [
    at(7, 7, laid(line(rails + rungLines, INK, 12, SHADOW))),
    laid(
      toy.tube(rungLines, 8, rung),
      toy.tube(rails, 10, rail),
      line(`M${near} -23H${far}M${near} 19H${far}`, light(rail, 0.55), 3),
      rungs.map((x) => [circle(x, -21, 2.2, dark(rail, 0.55)), circle(x, 21, 2.2, dark(rail, 0.55))]),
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

/** A snake along its path, head first. The index picks its colours. */
function snake({ path: ride }, index, skins = SKINS) {
  const [skin, marking] = skins[index % skins.length];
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

module.exports = { beside, ladder, snake };
