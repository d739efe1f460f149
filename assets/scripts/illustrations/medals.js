// Prizes for results, leaderboards and levels.
'use strict';

const {
  WHITE,
  at,
  circle,
  dark,
  gloss,
  light,
  line,
  mirrored,
  moulded,
  path,
  polar,
  polygon,
  saveIcon,
  scallop,
  sparkle,
  star,
  stroke,
  times,
  vertical,
} = require('./svg');
const { GOLD } = require('./treasure');

const toy = moulded(5);

const medal = (metal, ribbon, numeral) => [
  mirrored(toy.path('M30-120H84L26-20H-28Z', ribbon), path('M50-117H63L10-26H-3Z', WHITE, { opacity: 0.85 })),
  at(
    0,
    34,
    toy.path(scallop(80, 16, 22), metal),
    circle(0, 0, 61, vertical(dark(metal, 0.18), metal), stroke(vertical(dark(metal, 0.35), light(metal, 0.7)), 6)),
    at(0, 2, line(numeral, dark(metal, 0.5), 24)),
    line(numeral, light(metal, 0.85), 14),
    sparkle(-56, -50, 19),
  ),
];

saveIcon('medals/gold', medal(GOLD, '#f5454f', 'M-16-18L4-32V32'));
saveIcon('medals/silver', medal('#bccbe6', '#3d8cf5', 'M-20-16C-16-42 30-36 18-6Q10 10-20 31H22'));
saveIcon('medals/bronze', medal('#e08a4a', '#35b85c', 'M-18-24C2-44 38-14-2-2C42 0 12 50-20 24'));

saveIcon(
  'medals/trophy',
  mirrored(toy.tube('M58-76C124-88 112-4 42 4', 13, GOLD)),
  toy.path('M-14 24H14Q12 60 38 72H-38Q-12 60-14 24Z', '#f5a818'),
  toy.path('M-68-94H68C70-10 46 36 0 36S-70-10-68-94Z', GOLD),
  toy.rect(-78, -110, 156, 24, 12, '#ffd84a'),
  toy.rect(-62, 70, 124, 46, 12, '#7a4ad8'),
  toy.rect(-32, 83, 64, 20, 6, '#ffd84a'),
  at(0, -32, path(star(32, 16), '#fff8d0', stroke('#e0900f', 4))),
  gloss('M-50-70Q-50-30-38-8', 9),
  sparkle(62, -104, 21),
);

saveIcon(
  'medals/crown',
  toy.path('M-70 20C-84-66 84-66 70 20Z', '#d92d5c'),
  toy.path('M-84 64L-106-48L-48 2L0-80L48 2L106-48L84 64Z', GOLD),
  mirrored(toy.circle(105, -54, 15, '#ffd84a')),
  toy.circle(0, -86, 17, '#ffd84a'),
  toy.rect(-94, 52, 188, 40, 17, '#ffb41c'),
  toy.path('M0-20L20 10L0 38L-20 10Z', '#ff3d68'),
  mirrored(toy.circle(54, 72, 9, '#35aaff')),
  toy.circle(0, 72, 10, '#20d0a0'),
  gloss('M-88-16L-77 36', 7),
  sparkle(-7, 2, 12),
);

const facet = (tip) =>
  path(polygon([[0, 0], polar(108, 72 * tip - 90), polar(62, 72 * tip - 54)]), '#f08c0c', { opacity: 0.28 });
saveIcon(
  'medals/level-star',
  at(
    0,
    10,
    path(star(108, 62), GOLD, stroke('#a85410', 30)),
    path(star(108, 62), vertical('#ffe860', '#ffb41c'), stroke(vertical('#fff6b0', '#ffa514'), 18)),
    times(5, facet),
    gloss('M-90-32L-38-46L-8-90', 6),
  ),
);
