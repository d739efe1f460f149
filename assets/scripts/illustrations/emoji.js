// Emoji for the online pack and for the reactions above pawns.
'use strict';

const {
  INK,
  WHITE,
  at,
  circle,
  dark,
  ellipse,
  gloss,
  line,
  mirrored,
  moulded,
  path,
  placed,
  saveIcon,
  sparkle,
  star,
  stroke,
  turned,
  vertical,
} = require('./svg');
const { cheeks, eye, eyes, grin } = require('./faces');

const toy = moulded(5);
const BROWN = '#6e2f24';
const MOUTH = '#7a1638';

const ball = (top = '#ffe95c', bottom = '#ffa51e') => [
  circle(0, 0, 108, dark(bottom, 0.18), stroke(dark(bottom, 0.5), 6)),
  ellipse(0, -5, 103, 100, vertical(top, bottom)),
  gloss('M-76-52A92 92 0 0 1-34-86', 10),
];
const drop = (x, y, angle) =>
  at(x, y, turned(angle, toy.path('M0-26C26 6 18 24 0 24S-26 6 0-26Z', '#55c8ff'), gloss('M-7 4q-2 8 3 11', 4)));
const heart = [toy.path('M0 30C-56-6-26-48 0-20C26-48 56-6 0 30Z', '#ff3560'), gloss('M-23-10q1-9 9-9', 5)];
const worriedBrows = mirrored(line('M22-56Q38-40 62-40', BROWN, 9));

const emoji = {
  smile: [ball(), eyes(36, -22, 1.7), cheeks(66, 18, 24), grin(0, 20, 2.5)],
  laugh: [ball(), mirrored(line('M60-44L24-26L60-14', BROWN, 11)), grin(0, 10, 3.2), mirrored(drop(98, 14, -40))],
  love: [ball(), cheeks(68, 28, 22), mirrored(at(44, -24, turned(12, heart))), grin(0, 30, 2.1)],
  cool: [
    ball(),
    line('M-102-36H102', INK, 11),
    mirrored(path('M10-42H86C90 22 14 26 10-42Z', vertical(INK, '#6a4ad0'), stroke(INK, 8))),
    gloss('M-64-12l20-20M32-12l20-20', 8),
    line('M-34 48Q14 72 50 32', BROWN, 11),
    sparkle(90, -58, 26),
  ],
  wink: [
    ball(),
    eye(-36, -22, 1.8),
    line('M20-16q20-22 42-2M-58-58q18-14 36-4', BROWN, 10),
    cheeks(68, 16, 22),
    path('M-50 22Q0 40 50 22C40 78-40 78-50 22Z', MOUTH, stroke(MOUTH, 6)),
    toy.path('M-14 46Q10 36 34 44C44 104-14 106-14 46Z', '#ff6f8c'),
    line('M11 48l2 22', '#d03c64', 4),
  ],
  wow: [
    ball(),
    mirrored(ellipse(38, -20, 25, 30, WHITE, stroke(BROWN, 4)), line('M22-66q18-14 38 2', BROWN, 8)),
    eyes(36, -18, 1.3),
    ellipse(0, 52, 24, 31, MOUTH),
    ellipse(0, 69, 15, 11, '#ff7b90'),
  ],
  cry: [
    ball(),
    worriedBrows,
    mirrored(
      path('M36-10H66Q72 40 74 88Q58 104 40 100Z', vertical('#b8ecff', '#35aaff')),
      gloss('M50 14l3 40', 5),
      line('M24-14q22 12 48 0', BROWN, 10),
    ),
    path('M-26 64C-32 8 32 8 26 64Q0 54-26 64Z', MOUTH, stroke(MOUTH, 6)),
  ],
  angry: [
    ball('#ff5a48', '#ff9a2e'),
    mirrored(path('M16-16L64-34C74 18 18 22 16-16Z', WHITE)),
    eyes(38, -6, 1.05),
    mirrored(line('M14-18L70-44', INK, 13)),
    path('M-42 66C-46 22 46 22 42 66Q0 56-42 66Z', WHITE, stroke(MOUTH, 7)),
    line('M-16 37v22M16 37v22', MOUTH, 4),
  ],
  starry: [
    ball(),
    mirrored(at(44, -28, turned(12, toy.path(star(40, 21), '#3fb8ff')))),
    grin(0, 24, 2.6),
    sparkle(98, -92, 22),
    sparkle(-104, 84, 16),
  ],
  sad: [ball(), worriedBrows, eyes(38, -6, 1.8), line('M-32 62Q0 32 32 62', BROWN, 10), drop(66, 38, 0)],
  dizzy: [
    ball('#d8f06a', '#7cc83a'),
    mirrored(line('M40-16a5 5 0 0 1-10 0a11 11 0 0 1 22 0a17 17 0 0 1-34 0a23 23 0 0 1 46 0', INK, 6)),
    line('M-44 54q11-18 22 0t22 0t22 0t22 0', INK, 9),
    [
      [-82, -88, 1],
      [84, -84, 0.8],
      [10, -108, 0.65],
    ].map(([x, y, size]) => placed(x, y, size, toy.path(star(26, 13), '#ffd43c'))),
  ],
};

Object.entries(emoji).forEach(([name, picture]) => saveIcon(`emoji/${name}`, picture));
