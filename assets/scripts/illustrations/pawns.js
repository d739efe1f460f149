// The pawns in each seat's colour. A pawn is 80 x 110 and stands on the point (40, 88).
'use strict';

const { WHITE, at, circle, dark, ellipse, gloss, light, line, mirrored, moulded, path, placed } = require('./svg');
const { save, saveIcon, shadow, sparkle, stroke } = require('./svg');
const { SEATS } = require('./seats');

const toy = moulded(3);
const GOLD = '#ffd23e';

// The white rim keeps a pawn distinct on a cell of its own colour.
const base = (colour) => [
  shadow(0, 6, 39, 16),
  ellipse(0, 0, 33, 15, WHITE, stroke(dark(colour, 0.6), 2.5)),
  toy.ellipse(0, -4, 27, 11.5, colour),
];

const SHAPES = {
  'chess.pawn': (colour) => [
    toy.path('M-20-7Q-9-22-9-43H9Q9-22 20-7Q0 3-20-7Z', colour),
    toy.ellipse(0, -43, 17, 6, colour),
    toy.circle(0, -63, 19, colour),
    gloss('M-11-65Q-10-74-2-76', 4.5),
    gloss('M-12-12Q-6-22-5-33', 3),
  ],
  'rocket.pawn': (colour) => [
    mirrored(toy.path('M12-38Q30-28 28-5L11-15Z', dark(colour, 0.1))),
    toy.path('M0-85Q27-58 13-10H-13Q-27-58 0-85Z', colour),
    line('M-14-21H14', WHITE, 5),
    circle(0, -50, 10, '#c9f2ff', stroke(WHITE, 4)),
    gloss('M-10-64Q-7-72-2-76', 3.5),
  ],
  'gem.pawn': (colour) => [
    toy.path('M-18-76H18L32-54L0-5L-32-54Z', colour),
    path('M-11-54L0-74L11-54L0-9Z', light(colour, 0.4)),
    path('M11-54H30L0-8Z', dark(colour, 0.18)),
    line('M-30-54H30M-17-74L-11-54M17-74L11-54', light(colour, 0.7), 2),
    sparkle(-19, -70, 11),
  ],
  'crown.pawn': (colour) => [
    toy.path('M-21-12L-30-60L-14-44L0-72L14-44L30-60L21-12Q0-4-21-12Z', colour),
    toy.tube('M-20-14Q0-6 20-14', 6, GOLD),
    mirrored(toy.circle(30, -63, 6.5, GOLD)),
    toy.circle(0, -76, 7.5, GOLD),
    path('M0-43L7-32L0-21L-7-32Z', WHITE),
  ],
};

for (const [identifier, shape] of Object.entries(SHAPES)) {
  const pawn = (colour) => [base(colour), shape(colour)];
  for (const [name, colour] of Object.entries(SEATS)) save(`pawns/${identifier}/${name}`, 80, 110, at(40, 88, pawn(colour)));
  saveIcon(`items/${identifier}`, placed(48, 52, 1.7, pawn(SEATS.blue)), placed(-34, 78, 2.15, pawn(SEATS.red)));
}
