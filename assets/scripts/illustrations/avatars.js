// The twelve player avatars and the computer's.
'use strict';

const {
  INK,
  WHITE,
  around,
  at,
  circle,
  dark,
  ellipse,
  gloss,
  line,
  mirrored,
  moulded,
  path,
  polar,
  radial,
  rect,
  saveIcon,
  scallop,
  sparkle,
  star,
  stroke,
  times,
  turned,
  vertical,
} = require('./svg');
const { backdrop, cheeks, eye, eyes, grin, happyEye, shoulders, smile } = require('./faces');

const toy = moulded(4);
const GOLD = '#ffc628';

const head = (skin) => [
  toy.path('M-19 50V72Q0 94 19 72V50Z', dark(skin, 0.1)),
  mirrored(toy.circle(63, 12, 13, skin)),
  toy.path('M-63 0C-63-78 63-78 63 0C63 46 34 66 0 66S-63 46-63 0Z', skin),
  cheeks(40, 30),
  line('M-5 24q5 5 10 0', dark(skin, 0.35), 3.5),
];
const brows = (colour) => mirrored(line('M16-12q10-7 20 0', colour, 4.5));
const lashes = mirrored(line('M32 2l8-5', INK, 3.5));
const muzzle = (nose) => [
  line('M0 28v8M-17 36q8 12 17 0q9 12 17 0', INK, 4),
  toy.path('M-9 20Q0 16 9 20Q7 29 0 30Q-7 29-9 20Z', nose),
];
const bowTie = (colour) => [mirrored(toy.path('M0 88L28 73Q35 88 28 103Z', colour)), toy.circle(0, 88, 8, colour)];

const skater = [
  backdrop('#25b4ff'),
  shoulders('#ffc628'),
  mirrored(line('M17 88v22', WHITE, 5)),
  head('#ffcfa3'),
  toy.path('M-64 6L-66-34H66L64 6L50-20L34-13L26-24L-40-20L-50-22Z', '#8a4a24'),
  toy.path('M-66-30C-68-112 68-112 66-30Z', '#f5453d'),
  toy.circle(0, -92, 7, '#f5453d'),
  toy.path('M-68-30C-30-52 50-56 96-32C92-16 70-22 40-28S-40-30-68-24Z', '#d92d3c'),
  at(0, -66, path(star(15, 7), WHITE, stroke(WHITE, 3))),
  eyes(25, 8),
  grin(0, 35),
];

const dancer = [
  backdrop('#ffb71f'),
  mirrored(at(56, -58, toy.path(scallop(32, 9, 13), '#4a2a3c'))),
  shoulders('#12bfa5'),
  mirrored(circle(66, 34, 11, 'none', stroke('#fff3b0', 5))),
  head('#a9663f'),
  toy.path('M-65 2C-78-92 78-92 65 2C52-12 18-20 0-44C-18-20-52-12-65 2Z', '#4a2a3c'),
  mirrored(toy.tube('M30-66Q52-60 63-38', 7, '#ff5c9d')),
  eyes(25, 8),
  lashes,
  grin(0, 36, 0.9),
];

const captain = [
  backdrop('#19cdb8'),
  shoulders('#30489c'),
  head('#f6bd90'),
  toy.path('M-62 12C-70 70-30 92 0 102C30 92 70 70 62 12C52 40 30 30 0 30S-52 40-62 12Z', '#e8702a'),
  grin(0, 47, 0.85),
  mirrored(toy.path('M0 30C16 22 26 38 42 32C36 52 10 50 0 40Z', '#f58c3a')),
  toy.ellipse(0, 25, 10, 8, '#f6a080'),
  eye(-25, 4),
  line('M-20-26L62 16', INK, 4),
  toy.ellipse(26, 3, 16, 15, '#4a3866'),
  toy.path('M-98-36C-70-44-62-104 0-104S70-44 98-36C70-8 40-32 0-32S-70-8-98-36Z', '#4a3866'),
  line('M-92-35C-68-16-40-38 0-38S68-16 92-35', GOLD, 6),
  line('M0-80v28M-9-73h18M-16-63q16 22 32 0', WHITE, 5),
];

const florist = [
  backdrop('#ff6fae'),
  toy.path('M-72-10C-78-104 78-104 72-10C72 30 92 50 74 82H-74C-92 50-72 30-72-10Z', '#33284f'),
  shoulders('#ff9420'),
  line('M-34 70Q0 122 34 70', '#fff0a0', 6),
  mirrored(toy.circle(65, 30, 7, GOLD)),
  head('#dd9a66'),
  toy.path('M-66 10C-80-96 80-96 66 10C56-6 36-20 24-44C6-22-40-24-66 10Z', '#33284f'),
  gloss('M-44-46q14-16 34-18', 4),
  at(52, -48, around(5, toy.ellipse(0, -14, 10, 13, WHITE)), toy.circle(0, 0, 8, GOLD)),
  eyes(25, 8),
  lashes,
  smile(38),
];

const discJockey = [
  backdrop('#9560ff'),
  toy.tube('M-74 0C-88-126 88-126 74 0', 11, '#5ee35a'),
  shoulders('#ff5d47'),
  at(0, -28, toy.path(scallop(60, 13, 18), '#3a2438')),
  head('#8c5234'),
  toy.path('M-63-8C-74-90 74-90 63-8L52-30Q0-42-52-30Z', '#3a2438'),
  mirrored(toy.rect(58, -18, 28, 58, 14, '#5ee35a')),
  line('M-56-2H56', GOLD, 5),
  mirrored(path('M7-8H48Q52 22 28 22T7-8Z', vertical('#35204f', '#ff5c9d'), stroke(GOLD, 4))),
  gloss('M-36 8l10-9M20 8l10-9', 4),
  grin(0, 36, 1.05),
];

const bookworm = [
  backdrop('#62cf45'),
  shoulders('#7a5cf0'),
  mirrored(
    times(3, (index) => toy.circle(62 + 3 * index, 68 - 19 * index, 14 + index, '#f0742c')),
    toy.circle(60, 82, 7, GOLD),
  ),
  head('#ffd9b8'),
  toy.path('M-65 10C-80-90 80-90 65 10L50-24L26-20L18-32L8-20L-22-20L-30-32L-36-20L-50-22Z', '#f0742c'),
  at(
    -6,
    -62,
    turned(
      -12,
      toy.rect(-4, -38, 8, 16, 4, '#2f9df5'),
      toy.ellipse(0, 0, 64, 27, '#2f9df5'),
      gloss('M-42-8q14-10 34-11', 5),
    ),
  ),
  mirrored(circle(27, 8, 21, WHITE, { 'fill-opacity': 0.4, ...stroke('#a02a6e', 5) })),
  line('M-6 5q6-4 12 0', '#a02a6e', 5),
  eyes(26, 8),
  smile(41, 12),
];

const cat = [
  backdrop('#ff8a4a'),
  shoulders('#9aa6d6'),
  toy.tube('M-38 68Q0 92 38 68', 10, '#f5453d'),
  toy.circle(0, 94, 12, GOLD),
  mirrored(toy.path('M16-52Q44-88 68-88Q80-56 66-16Z', '#9aa6d6'), path('M36-52Q50-72 62-74Q67-56 62-38Z', '#ffa8c0')),
  toy.ellipse(0, 6, 77, 64, '#9aa6d6'),
  line('M0-52v20M-19-50l3 14M19-50l-3 14', '#626aa8', 7),
  ellipse(0, 38, 34, 24, WHITE),
  cheeks(48, 28),
  eye(-30, 2, 1.2),
  happyEye(30, 3),
  muzzle('#ff7f9f'),
  mirrored(line('M54 24l38-6M54 35l36 7', WHITE, 3.5)),
];

const panda = [
  backdrop('#2fcf86'),
  shoulders('#463a5e'),
  bowTie('#f5453d'),
  mirrored(toy.circle(54, -54, 26, '#463a5e')),
  toy.ellipse(0, 2, 76, 68, '#f7f4ff'),
  mirrored(at(31, 2, turned(-28, ellipse(0, 0, 20, 26, '#463a5e'), circle(-1, -2, 12, WHITE)))),
  eyes(28, 0, 0.8),
  cheeks(52, 32),
  grin(0, 39, 0.75),
  toy.ellipse(0, 25, 11, 7, '#463a5e'),
];

const lion = [
  backdrop('#4a86ff'),
  shoulders('#ffbe3c'),
  at(0, -2, toy.path(scallop(88, 13, 26), '#e0622a')),
  mirrored(toy.circle(48, -48, 19, '#ffbe3c'), circle(49, -49, 9, '#f08a4a')),
  toy.ellipse(0, 4, 65, 62, '#ffbe3c'),
  toy.path('M-28-56Q-6-84 30-58Q20-38 2-32Q8-44 0-48Q-14-42-28-56Z', '#e0622a'),
  ellipse(0, 38, 33, 23, '#fff4d8'),
  cheeks(44, 24),
  eyes(27, 0, 1.1),
  muzzle('#7a3a2e'),
];

const frog = [
  backdrop('#c66bff'),
  shoulders('#6fd43c'),
  ellipse(0, 98, 38, 27, '#e8f9b0'),
  bowTie('#ff5c9d'),
  toy.path('M-22-40L-28-94L-12-78L0-102L12-78L28-94L22-40Z', GOLD),
  toy.path('M-74-20C-90-80-16-86-14-40H14C16-86 90-80 74-20C104 30 64 70 0 70S-104 30-74-20Z', '#6fd43c'),
  mirrored(circle(46, -38, 21, WHITE), circle(8, 2, 3, '#2f7a2a')),
  eyes(43, -37, 1.15),
  cheeks(58, 18, 16),
  path('M-44 18Q0 32 44 18C34 62-34 62-44 18Z', '#7a1638', stroke('#7a1638', 3)),
  path('M-20 46Q0 30 20 46Q0 56-20 46Z', '#ff7b90'),
];

const owl = [
  backdrop('#5a55d8'),
  sparkle(-96, -30, 11),
  sparkle(4, -100, 12),
  sparkle(100, 8, 9),
  shoulders('#b0703c'),
  ellipse(0, 96, 44, 29, '#ffe6b8'),
  line('M-27 92q9 12 18 0q9 12 18 0q9 12 18 0M-18 106q9 12 18 0q9 12 18 0', '#d09a58', 4),
  toy.path('M-70-82Q-44-62 0-66Q44-62 70-82Q76-56 70-38C96 30 60 72 0 72S-96 30-70-38Q-76-56-70-82Z', '#b0703c'),
  mirrored(circle(32, 2, 38, '#ffe6b8')),
  mirrored(circle(32, 0, 25, WHITE, stroke('#ffab2e', 5)), line('M10-34L52-48', '#6e3a2c', 7)),
  eyes(30, 0, 1.35),
  toy.path('M-12 22Q0 10 12 22Q8 40 0 47Q-8 40-12 22Z', '#ffa01e'),
];

const penguin = [
  backdrop('#52d6f5'),
  [
    [-96, -34],
    [92, -48],
    [102, 24],
    [-104, 30],
    [-62, -88],
  ].map(([x, y]) => circle(x, y, 6, WHITE)),
  shoulders('#39457e'),
  ellipse(0, 100, 42, 26, WHITE),
  toy.ellipse(0, 4, 72, 68, '#39457e'),
  path('M0-6C-14-44-62-32-60 16C-58 52-28 66 0 66S58 52 60 16C62-32 14-44 0-6Z', WHITE),
  toy.rect(20, 70, 25, 44, 7, '#f5453d'),
  toy.tube('M-50 62Q0 88 50 62', 17, '#f5453d'),
  toy.circle(0, -100, 15, WHITE),
  toy.path('M-60-42C-56-108 56-108 60-42Z', GOLD),
  toy.tube('M-58-36Q0-58 58-36', 16, '#f5453d'),
  eyes(27, 10),
  cheeks(42, 32),
  toy.path('M-17 28Q0 14 17 28Q8 44 0 45Q-8 44-17 28Z', '#ffa01e'),
];

// The computer is tinted to its seat's colour by turning its hues round the wheel, so it is drawn in one blue and in
// greys: every part then turns into the same seat colour, and none into a stray one.
const KEY_HUE = 227;
const keyed = (saturation, value) => {
  const channel = (offset) => {
    const k = (offset + KEY_HUE / 60) % 6;
    return Math.round(255 * value * (1 - saturation * Math.max(0, Math.min(k, 4 - k, 1))));
  };
  return `#${[5, 3, 1].map((offset) => channel(offset).toString(16).padStart(2, '0')).join('')}`;
};
const KEY = keyed(0.7, 0.92);
const KEY_LIGHT = keyed(0.28, 1);
const KEY_SHADOW = keyed(0.72, 0.42);
const STEEL = '#dcdee3';
const keyedPart = (shape) =>
  (...values) => {
    const [top, bottom] = values.pop();
    return shape(...values, vertical(top, bottom), stroke(KEY_SHADOW, 4));
  };
const plastic = { path: keyedPart(path), circle: keyedPart(circle), rect: keyedPart(rect) };
const bright = [keyed(0.55, 1), keyed(0.84, 0.82)];
const casing = [WHITE, STEEL];

const computer = [
  circle(0, 0, 128, radial(keyed(0.3, 1), keyed(0.55, 1), keyed(0.74, 0.92))),
  around(10, path(`M0 0L128 0A128 128 0 0 1 ${polar(128, 18).join(' ')}Z`, WHITE, { opacity: 0.14 })),
  path('M-80 100C-72 66-40 58 0 58S72 66 80 100A128 128 0 0 1-80 100Z', vertical(KEY, keyed(0.76, 0.7))),
  line('M-79 98C-72 66-40 58 0 58S72 66 79 98', KEY_SHADOW, 4),
  plastic.rect(-34, 82, 68, 30, 10, casing),
  [-18, 0, 18].map((x, index) => plastic.circle(x, 97, 6, index === 1 ? casing : bright)),
  plastic.rect(-20, 48, 40, 26, 8, [STEEL, '#b9bcc4']),
  mirrored(
    line('M10-62L32-92', KEY_SHADOW, 12),
    line('M10-62L32-92', STEEL, 4),
    plastic.circle(34, -95, 10, bright),
    plastic.rect(66, -24, 22, 48, 10, bright),
  ),
  plastic.rect(-76, -64, 152, 122, 30, casing),
  rect(-61, -49, 122, 92, 20, vertical(keyed(0.45, 0.2), keyed(0.5, 0.34))),
  mirrored(rect(15, -28, 20, 30, 9, KEY_LIGHT)),
  line('M-22 17q22 18 44 0', KEY_LIGHT, 7),
  gloss('M-52-24q0-16 14-17', 4),
];

const players = [skater, dancer, cat, captain, florist, panda, discJockey, lion, bookworm, frog, owl, penguin];
players.forEach((picture, index) => saveIcon(`avatars/avatar-${index}`, picture));
saveIcon('avatars/computer', computer);
