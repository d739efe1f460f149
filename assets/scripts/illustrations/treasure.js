// Coins, gems and chests, for the shop and the adventure map.
'use strict';

const {
  WHITE,
  at,
  circle,
  ellipse,
  gloss,
  glow,
  line,
  mirrored,
  moulded,
  path,
  placed,
  scaled,
  sparkle,
  star,
  stroke,
  times,
  turned,
  vertical,
} = require('./svg');

const toy = moulded(4);
const GOLD = '#ffc322';
const GOLD_EDGE = '#a85410';

const coin = [
  circle(0, 8, 110, '#e0860e', stroke(GOLD_EDGE, 9)),
  circle(0, -4, 106, vertical('#fff28a', '#ffb81c')),
  circle(0, -4, 80, vertical('#f7a010', '#ffd23c'), stroke(vertical('#d97c0c', '#fff2a0'), 7)),
  at(0, 6, path(star(54, 28), '#d97c0c', stroke('#d97c0c', 12))),
  at(0, -2, path(star(54, 28), vertical('#fffbd0', '#ffe060'), stroke('#fff3a0', 10))),
  gloss('M-84-46A94 94 0 0 1-40-89', 9),
];

const GEM_OUTLINE = 'M-60-86H60L112-22L0 106L-112-22Z';
const gem = [
  path(GEM_OUTLINE, '#d63ae8', stroke('#68148f', 18)),
  path('M-60-86L-48-22H-112Z', '#ff9df5'),
  path('M60-86L48-22H112Z', '#d94af0'),
  path('M-60-86H0L-48-22Z', '#ffc9fb'),
  path('M60-86H0L48-22Z', '#f283fa'),
  path('M0-86L48-22H-48Z', vertical('#ffeaff', '#ffa6f6')),
  path('M-112-22H-48L0 106Z', '#d640e6'),
  path('M-48-22H48L0 106Z', vertical('#f76cf5', '#c435e6')),
  path('M112-22H48L0 106Z', '#9a22cc'),
  gloss('M-104-22H104', 3),
  sparkle(-52, -50, 30),
];

/** Scatters small copies of a piece; each spot is [x, y, scale, degrees]. */
const strewn = (piece, spots) => spots.map(([x, y, size, angle = 0]) => placed(x, y, size, turned(angle, piece)));

const coinStack = (x, y, count) =>
  times(count, (index) =>
    at(
      x + (index % 2) * 3,
      y - index * 16,
      path('M-40 0v14a40 17 0 0 0 80 0v-14Z', '#f09c14', stroke(GOLD_EDGE, 3.5)),
      line('M-26 15v9M-9 19v9M9 19v9M26 15v9', '#c8700c', 3),
      ellipse(0, 0, 40, 17, vertical('#fff28a', '#ffc82c'), stroke(GOLD_EDGE, 3.5)),
      ellipse(0, 0, 26, 9.5, '#ffc020', stroke('#e8980f', 2.5)),
    ),
  );

const HEAP = [
  [0, -52, 0.23, 10],
  [-36, -36, 0.23, -20],
  [38, -38, 0.23, 24],
  [-62, -8, 0.22, -30],
  [62, -8, 0.22, 30],
  [-20, -10, 0.24, 14],
  [22, -10, 0.24, -12],
];

const chestBox = (colour) => [
  toy.path('M-92 6H92L84 92H-84Z', colour),
  line('M-86 42H86M-84 66H84', '#4a1040', 3, { opacity: 0.25 }),
  mirrored(toy.path('M68 8H93L86 94H64Z', GOLD), circle(78, 46, 3.5, GOLD_EDGE), circle(76, 74, 3.5, GOLD_EDGE)),
  toy.rect(-98, 0, 196, 20, 8, GOLD),
  toy.path('M-20-2H20V34Q0 58-20 34Z', '#ffd84a'),
  circle(0, 19, 7, '#6e2f24'),
  line('M0 20v13', '#6e2f24', 6),
];
const openChest = (colour, ...contents) => [
  toy.path('M-84 6L-96-62Q-94-98-60-98H60Q94-98 96-62L84 6Z', GOLD),
  toy.path('M-70 6L-80-60Q-78-82-56-82H56Q78-82 80-60L70 6Z', colour),
  glow(0, -30, 92, '#fff6b0'),
  contents,
  chestBox(colour),
];
const closedChest = (colour) => [
  toy.path('M-92 4C-98-50-76-72-50-72H50C76-72 98-50 92 4Z', colour),
  line('M-84-24H84M-74-50H74', '#4a1040', 3, { opacity: 0.25 }),
  mirrored(toy.path('M68 4C72-40 62-62 44-73H56C82-70 99-46 93 4Z', GOLD)),
  gloss('M-36-60H10', 6),
  chestBox(colour),
];

const sack = (colour, piece) => [
  toy.path('M-58-62Q0-84 58-62L34-22H-34Z', colour),
  strewn(piece, [
    [0, -84, 0.22, 8],
    [-28, -68, 0.21, -22],
    [30, -68, 0.21, 22],
  ]),
  toy.path('M-32-22L-62-62Q-40-44-20-54Q0-42 20-54Q40-44 62-62L32-22C100 20 104 98 0 98S-100 20-32-22Z', colour),
  toy.tube('M-34-22Q0-12 34-22M30-20q22 2 28 22', 8, '#ffe6a8'),
  line('M-44 6Q-66 28-64 54', WHITE, 7, { opacity: 0.35 }),
  at(0, 44, scaled(0.3, piece)),
];

module.exports = { GOLD, HEAP, coin, gem, strewn, coinStack, openChest, closedChest, sack };
