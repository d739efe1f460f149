// Features shared by everything that has a face, and the round backdrop of a portrait.
'use strict';

const {
  INK,
  WHITE,
  around,
  circle,
  dark,
  ellipse,
  light,
  line,
  mirrored,
  path,
  placed,
  polar,
  radial,
  stroke,
  vertical,
} = require('./svg');

const eye = (x, y, size = 1) =>
  placed(
    x,
    y,
    size,
    ellipse(0, 0, 9.5, 12.5, vertical(INK, INK, '#7a4a9c')),
    circle(-3, -5, 4, WHITE),
    circle(3.5, 4.5, 1.8, WHITE),
  );
const eyes = (x, y, size) => [eye(-x, y, size), eye(x, y, size)];
const happyEye = (x, y, colour = INK) => line(`M${x - 10} ${y + 4}q10-15 20 0`, colour, 5.5);
const cheeks = (x, y, size = 12) =>
  mirrored(ellipse(x, y, size, size * 0.7, radial(['#ff5c7c', 0.6], ['#ff5c7c', 0.45], ['#ff5c7c', 0])));
const smile = (y, half = 14) => line(`M${-half} ${y}q${half} ${half} ${2 * half} 0`, INK, 4.5);
const grin = (x, y, size = 1) =>
  placed(
    x,
    y,
    size,
    path('M-18 0Q0 4 18 0C17 27-17 27-18 0Z', '#7a1638', stroke('#7a1638', 2.5)),
    path('M-10 16Q0 8 10 16Q0 24.5-10 16Z', '#ff7b90'),
    path('M-16 1.5Q0 5 16 1.5L14.5 7Q0 10-14.5 7Z', WHITE),
  );

const backdrop = (colour) => [
  circle(0, 0, 128, radial(light(colour, 0.65), light(colour, 0.35), colour)),
  around(10, path(`M0 0L128 0A128 128 0 0 1 ${polar(128, 18).join(' ')}Z`, WHITE, { opacity: 0.14 })),
];

// There is no clipping in SVG Tiny, so the lower edge follows the backdrop's own arc.
const shoulders = (colour) => [
  path(
    'M-80 100C-72 66-40 58 0 58S72 66 80 100A128 128 0 0 1-80 100Z',
    vertical(light(colour, 0.15), dark(colour, 0.15)),
  ),
  line('M-79 98C-72 66-40 58 0 58S72 66 79 98', dark(colour, 0.55), 4),
];

module.exports = { eye, eyes, happyEye, cheeks, smile, grin, backdrop, shoulders };
