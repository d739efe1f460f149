// Plants, animals and landmarks of the adventure map. Each stands on the origin.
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
  glow,
  light,
  line,
  mirrored,
  moulded,
  path,
  placed,
  rect,
  scaled,
  scallop,
  shadow,
  star,
  stroke,
  times,
  turned,
  vertical,
} = require('./svg');
const { eye, eyes } = require('./faces');
const { GOLD, HEAP, coin, openChest, strewn } = require('./treasure');

const toy = moulded(2.5);
const WOOD = '#b8703a';
const RED = '#f5504a';

const arch = (x, y, half, height, colour) =>
  toy.path(`M${x - half} ${y}v${half - height}a${half} ${half} 0 0 1 ${2 * half} 0v${height - half}Z`, colour);
const flag = (x, y, colour) =>
  at(x, y, line('M0 0v-32', '#6e3a2c', 3.5), toy.path('M1-32q10-5 17 1t16 4q-8 8-17 6t-16 6Z', colour));

const tree = (colour, fruit) => [
  shadow(0, 0, 42, 13),
  toy.path('M-10 0Q-5-16-7-36H7Q5-16 10 0Q0 5-10 0Z', WOOD),
  at(0, -60, toy.path(scallop(35, 8, 17), colour), at(-7, -11, path(scallop(18, 6, 11), light(colour, 0.3)))),
  fruit &&
    [
      [-20, -52],
      [16, -74],
      [20, -46],
      [-2, -38],
    ].map(([x, y]) => toy.circle(x, y, 5, fruit)),
];

const bush = (colour) => [
  shadow(0, 0, 34, 9),
  toy.path('M-24 0C-38-8-30-26-16-23C-12-42 14-42 17-23C32-26 38-6 24 0Z', colour),
  [
    [-14, -12],
    [2, -24],
    [15, -11],
  ].map(([x, y]) => circle(x, y, 3.5, '#fff0f6')),
];

const pine = [
  shadow(0, 0, 36, 10),
  toy.rect(-6, -16, 12, 18, 3, WOOD),
  times(3, (tier) =>
    placed(
      0,
      -12 - tier * 23,
      1 - tier * 0.2,
      toy.path('M0-52L36-2Q0 10-36-2Z', '#1fa583'),
      path('M0-52L25-17Q16-8 9-16Q0-5-9-16Q-16-8-25-17Z', vertical(WHITE, '#dff0ff')),
    ),
  ),
];

const palm = [
  shadow(4, 0, 36, 10),
  toy.path('M-9 0Q-10-50 10-90L20-86Q4-46 10 0Z', '#cf8e4a'),
  line('M-7-16h14M-6-34l12 2M-2-52l11 3M3-69l10 4', '#96562c', 2.5),
  at(
    15,
    -90,
    mirrored(
      [30, -8, -50].map((angle) =>
        turned(
          angle,
          toy.path('M0 0C16-26 52-20 62 10C48 0 44 6 38-1C26-2 18 4 0 0Z', angle === -8 ? '#62d046' : '#34b04e'),
        ),
      ),
    ),
    toy.circle(-7, 7, 7, '#8a5230'),
    toy.circle(6, 9, 7, '#8a5230'),
  ),
];

const cactus = [
  shadow(0, 0, 28, 8),
  toy.tube('M0-22h-12q-10 0-10-10v-14M0-32h12q10 0 10-10v-14', 11, '#3fb562'),
  arch(0, 0, 11, 72, '#4cc46a'),
  line('M-3-58v50', '#a6eea0', 2.5),
  at(2, -73, toy.path(scallop(5, 5, 3.5), '#ff6fa8')),
];

const rock = (colour) => [
  shadow(0, 0, 30, 8),
  toy.path('M-22 0L-18-18L-2-28L16-20L23 0Q0 6-22 0Z', colour),
  path('M-16-17L-2-26L14-19L0-13Z', light(colour, 0.55)),
];
const mushroom = [
  shadow(0, 0, 16, 5),
  toy.rect(-5, -15, 10, 16, 4, '#fff0d8'),
  toy.path('M-17-12C-16-36 16-36 17-12Q0-8-17-12Z', RED),
  circle(-6, -20, 3.5, WHITE),
  circle(7, -18, 2.5, WHITE),
];
const flower = (colour) => [around(5, circle(0, -5, 3.8, colour)), circle(0, 0, 3, '#ffb81c')];
const tuft = (colour) => line('M-5 0l-4-8M0 0v-12M5 0l4-8', colour, 3);
const ripple = (colour) => line('M-16 0q8-7 16 0t16 0', colour, 3);
const starfish = turned(14, toy.path(star(15, 7), '#ff8468'));
const crystals = [
  shadow(0, 0, 30, 8),
  [
    [-28, 0.7],
    [30, 0.75],
    [0, 1],
  ].map(([angle, size]) =>
    turned(
      angle,
      scaled(size, toy.path('M-7 0L-11-36L0-52L11-36L7 0Z', '#8fb4ff'), path('M0-48L-8-35L-5-3H0Z', '#e0f4ff')),
    ),
  ),
];

const cloud = path(
  'M-60 0C-88-2-84-40-54-36C-52-72-2-76 8-48C26-64 58-52 54-30C84-30 86 0 60 0Z',
  vertical(WHITE, WHITE, '#d8e8ff'),
);

const mountain = (colour) => [
  path('M-150 0L-14-186Q0-202 14-186L150 0Z', vertical(colour, light(colour, 0.45))),
  path('M4-193Q10-191 14-186L150 0H44L8-62L26-104Z', dark(colour, 0.3), { opacity: 0.4 }),
  path('M-64-118L-14-186Q0-202 14-186L64-118L38-128L22-102L0-126L-26-104L-38-128Z', WHITE),
  path('M4-193Q10-191 14-186L64-118L38-128L22-102L12-140Z', '#d2ddff'),
];

const tower = (x, half, height, roof) =>
  at(
    x,
    0,
    toy.rect(-half, -height, 2 * half, height, 4, '#fff1e0'),
    rect(half * 0.45, -height, half * 0.5, height - 2, 0, '#b890c8', { opacity: 0.25 }),
    flag(0, -height - half * 2, GOLD),
    toy.path(
      `M${-half - 9} ${-height}Q${-half / 2} ${-height - half} 0 ${-height - half * 2.2}Q${half / 2} ${-height - half} ${half + 9} ${-height}Q0 ${10 - height} ${-half - 9} ${-height}Z`,
      roof,
    ),
    arch(0, 42 - height, 7, 25, '#5a8cf0'),
  );

const castle = [
  glow(0, -110, 170, WHITE),
  shadow(0, 0, 165, 22),
  tower(-54, 21, 118, '#9560f5'),
  tower(54, 21, 118, '#9560f5'),
  tower(0, 31, 146, '#ff4f7e'),
  times(6, (index) => toy.rect(index * 28 - 80, -88, 20, 22, 3, '#ffe6d0')),
  toy.rect(-90, -74, 180, 74, 3, '#ffe6d0'),
  mirrored(toy.path('M48-62h22v38l-11-9l-11 9Z', '#ff4f7e'), circle(59, -48, 4.5, GOLD)),
  tower(-106, 25, 88, '#ff4f7e'),
  tower(106, 25, 88, '#ff4f7e'),
  arch(0, 0, 32, 66, '#d9b8c8'),
  arch(0, 0, 23, 57, '#ffd04a'),
  glow(0, -22, 30, WHITE),
];

const snowman = [
  shadow(0, 0, 32, 9),
  mirrored(line('M18-30l22-14M33-39l1-10', '#7a4a30', 3)),
  toy.circle(0, -20, 24, '#f6faff'),
  toy.circle(0, -54, 18, '#f6faff'),
  toy.tube('M-14-40q14 7 28 0M9-37l4 14', 5, RED),
  toy.rect(-11, -88, 22, 20, 3, '#4a3866'),
  toy.rect(-18, -72, 36, 6, 3, '#4a3866'),
  eyes(7, -57, 0.25),
  path('M0-53l15 3l-15 4Z', '#ff8a1e'),
  circle(-1, -24, 2.5, INK),
  circle(-1, -13, 2.5, INK),
];

const pyramid = [
  shadow(10, 2, 108, 20),
  path('M0-112L-88-4L22 12L90-12Z', '#f0a848', stroke('#a85a30', 3)),
  path('M0-112L-88-4L22 12Z', vertical('#fff0a8', '#ffd56a')),
  times(4, (course) =>
    placed(0, -112, 0.36 + course * 0.16, line('M-88 108L22 124L90 100', '#c8803c', 3.5, { opacity: 0.7 })),
  ),
  placed(0, -112, 0.22, path('M0 0L-88 108L22 124L90 100Z', GOLD, stroke('#a85a30', 12))),
  path('M-38 3l4-28l18 2l2 29Z', '#6e3a3c'),
];

const tent = [
  shadow(0, 0, 60, 12),
  flag(0, -66, '#20c8b0'),
  toy.path('M-46 0L-42-34Q-14-44 0-70Q14-44 42-34L46 0Q0 8-46 0Z', '#fff4e0'),
  mirrored(path('M0-68Q12-46 32-32L34 1L18 3L16-30Z', RED)),
  line('M-42-34Q0-22 42-34', GOLD, 6),
  path('M-13 3Q-4-10 0-25Q4-10 13 3Z', '#6e2f44'),
];

const windmill = [
  shadow(0, 0, 54, 13),
  toy.path('M-36 0L-24-84H24L36 0Q0 8-36 0Z', '#fff1dc'),
  toy.path('M-32-80Q-24-112 0-120Q24-112 32-80Q0-72-32-80Z', RED),
  arch(0, 3, 10, 30, WOOD),
  at(
    0,
    -80,
    turned(
      38,
      around(
        4,
        toy.rect(0, -70, 21, 50, 2, '#fffaf0'),
        line('M1-58h19M1-45h19M1-33h19', '#d9a878', 2),
        line('M0 0v-72', '#8a4a2c', 4.5),
      ),
    ),
    toy.circle(0, 0, 7, GOLD),
  ),
];

const cottage = [
  shadow(0, 0, 58, 13),
  toy.rect(18, -82, 14, 30, 2, '#c98a78'),
  toy.rect(-40, -44, 80, 46, 4, '#fff1dc'),
  toy.path('M-52-38L-32-74H32L52-38Q0-32-52-38Z', '#3f8ff5'),
  line('M-38-50H38M-31-62H31', '#8cc4ff', 2.5),
  arch(-17, 2, 10, 30, RED),
  toy.rect(8, -27, 20, 18, 3, '#ffe066'),
  line('M18-26v16M9-18h18', '#a86a3c', 2),
];

const sheep = [
  shadow(0, 0, 26, 7),
  line('M-10 0v-10M10 0v-10', '#4a3866', 5),
  at(0, -20, scaled([1.25, 0.92], toy.path(scallop(15, 8, 7), WHITE))),
  toy.ellipse(-21, -24, 10, 11, '#6a5886'),
  circle(-25, -25, 2.2, WHITE),
  circle(-17, -25, 2.2, WHITE),
  circle(-20, -35, 6, WHITE),
];

const duck = [
  ellipse(0, 0, 26, 7, WHITE, { opacity: 0.5 }),
  toy.path('M-16-10Q0-20 12-14L22-20Q24 4 0 3Q-18 3-16-10Z', '#ffdc3c'),
  toy.ellipse(-23, -20, 7, 3.5, '#ff8a1e'),
  toy.circle(-10, -23, 11, '#ffdc3c'),
  circle(-13, -25, 2.2, INK),
];
const lilyPad = [scaled([1, 0.55], toy.path('M0 0L17-7A18 18 0 1 0 17 7Z', '#4cc85a')), at(-4, -4, flower('#ffc0dc'))];

const crab = [
  shadow(0, 2, 30, 7),
  mirrored(
    line('M12-6l14 2l3 6M10-2l9 3l1 4M14-13l11-8M6-18v-8', '#c0383c', 3.5),
    toy.path('M26-20C14-24 18-38 25-38L27-29L33-36C40-30 35-20 26-20Z', RED),
  ),
  toy.ellipse(0, -10, 19, 12, RED),
  mirrored(toy.circle(7, -27, 5.5, WHITE), circle(7, -27, 2.5, INK)),
  line('M-5-10q5 5 10 0', INK, 2),
];

const parasol = [
  turned(-8, scaled([1, 0.45], toy.rect(-14, -18, 70, 44, 5, '#3fb8ff'), line('M2-14v36M21-14v36M40-14v36', WHITE, 6))),
  turned(
    -12,
    line('M0 0v-62', '#8a5230', 4),
    toy.path('M-48-50C-42-92 42-92 48-50Q0-42-48-50Z', '#ff5c8a'),
    mirrored(path('M0-80Q28-72 31-49L11-47Q12-68 0-80Z', WHITE)),
  ),
];

const treasure = [
  shadow(0, 0, 60, 12),
  placed(0, -42, 0.46, openChest('#c0622e', strewn(coin, HEAP))),
  strewn(coin, [
    [-48, 2, 0.09],
    [44, 6, 0.09],
  ]),
];

const wake = (half) => [
  ellipse(0, 0, half, half / 5, WHITE, { opacity: 0.3 }),
  ellipse(0, 0, half * 0.8, half / 8, WHITE, { opacity: 0.6 }),
];

const ship = [
  wake(104),
  flag(0, -142, RED),
  line('M0-30v-116', '#7a4a30', 6),
  toy.path('M6-138Q70-104 74-50Q36-58 6-50Z', '#fffaf0'),
  toy.path('M-6-128Q-52-98-62-50H-6Z', '#ff6a6a'),
  at(32, -84, path(star(14, 7), GOLD, stroke(GOLD, 3))),
  toy.path('M-84-42Q0-26 92-48Q78-8 54 2H-54Q-78-10-84-42Z', WOOD),
  toy.tube('M-84-42Q0-26 92-48', 6, GOLD),
  [-36, 0, 36].map((x) => toy.circle(x, -16, 7, '#a8e8ff')),
];

const whale = [
  wake(88),
  at(-18, -62, line('M0 0v-22M0-14q-6-22-22-12M0-14q6-22 22-12', '#e0faff', 6)),
  toy.path(
    'M-62 0C-72-72 22-76 36-22Q52-14 56-36Q40-42 40-60Q56-60 62-48Q70-60 86-56Q84-40 70-35Q70-6 52 2Z',
    '#7a7cf5',
  ),
  path('M-61-12Q-30-2-4-12Q4-8 8 1H-60Z', '#e8ecff'),
  eye(-22, -27, 0.55),
  circle(-9, -19, 5, '#ff9cc0'),
  gloss('M-46-38q8-11 20-12', 4),
];

const lighthouse = [
  wake(78),
  placed(-28, 0, 1.3, rock('#9a94c0')),
  placed(30, 2, 1.2, rock('#9a94c0')),
  glow(0, -132, 52, WHITE),
  toy.path('M-28-8L-18-116H18L28-8Q0 2-28-8Z', '#fffaf0'),
  path('M-25-32L-23-56H23L25-32ZM-21-78L-19-100H19L21-78Z', RED),
  arch(0, -3, 8, 24, '#5a6ad0'),
  toy.rect(-14, -144, 28, 26, 3, '#ffe45a'),
  toy.rect(-25, -120, 50, 9, 4, '#5a6ad0'),
  toy.path('M-21-143L0-164L21-143Z', RED),
];

const balloon = [
  line('M-13-30L-8-12M13-30L8-12', '#7a4a30', 2),
  toy.rect(-11, -14, 22, 16, 4, WOOD),
  toy.path('M-14-30C-84-92-34-128 0-128S84-92 14-30Z', '#ff5c7c'),
  path('M-7-31C-46-92-20-127 0-127S46-92 7-31Z', '#ffe066'),
  path('M-2-31C-16-92-8-127 0-127S16-92 2-31Z', '#35c0ff'),
  gloss('M-38-92q2-14 12-21', 4),
];

module.exports = {
  tree,
  bush,
  pine,
  palm,
  cactus,
  rock,
  mushroom,
  flower,
  tuft,
  ripple,
  starfish,
  crystals,
  cloud,
  mountain,
  castle,
  snowman,
  pyramid,
  tent,
  windmill,
  cottage,
  sheep,
  duck,
  lilyPad,
  crab,
  parasol,
  treasure,
  ship,
  whale,
  lighthouse,
  balloon,
  flag,
};
