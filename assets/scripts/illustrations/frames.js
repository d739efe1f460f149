// Avatar frames: rings whose opening is 76 % of the picture's width.
'use strict';

const {
  WHITE,
  around,
  at,
  circle,
  dark,
  gloss,
  light,
  line,
  mirrored,
  moulded,
  path,
  saveIcon,
  scallop,
  sparkle,
  star,
  stroke,
  turned,
  vertical,
} = require('./svg');

const toy = moulded(2.5);
const OPENING = 128 * 0.76;

const disc = (radius) => `M${radius} 0A${radius} ${radius} 0 0 1 ${-radius} 0A${radius} ${radius} 0 0 1 ${radius} 0Z`;
const ring = (outline, colour) => [
  path(outline + disc(OPENING + 1.5), vertical(light(colour, 0.5), colour, dark(colour, 0.2)), {
    'fill-rule': 'evenodd',
    ...stroke(dark(colour, 0.55), 3),
  }),
  circle(0, 0, OPENING + 5, 'none', stroke(vertical(dark(colour, 0.25), light(colour, 0.5)), 4)),
];
const shine = gloss('M-106-42A114 114 0 0 1-42-106', 4);
const jewel = (colour, size) => [
  toy.path(star(size, size * 0.72, 4), colour),
  circle(-size / 4, -size / 4, size / 5, WHITE),
];
const leaf = (colour) => [toy.path('M-20 0Q-2-19 22 0Q-2 19-20 0Z', colour), line('M-15 0H11', dark(colour, 0.3), 2)];
const blossom = [around(5, toy.circle(0, -8, 6, '#ffb3d4')), toy.circle(0, 0, 4.5, '#ffd43c')];

saveIcon(
  'items/wooden.frame',
  ring(disc(124), '#d08a45'),
  around(8, line('M0-123v23', '#7a4030', 2.5), line('M12-116Q34-114 54-103M40-101Q56-95 68-84', '#a05c30', 2)),
  turned(45, around(4, toy.rect(-11, -126, 22, 28, 5, '#f3d9a0'), line('M-4-123v22M4-123v22', '#b98a50', 2))),
);

saveIcon(
  'items/silver.frame',
  ring(disc(123), '#b9c8e4'),
  shine,
  around(16, toy.circle(0, -113, 3.5, '#eef4ff')),
  around(4, at(0, -112, jewel('#35aaff', 14))),
  sparkle(84, -84, 17),
);

saveIcon(
  'items/golden.frame',
  ring(scallop(119, 24, 20), '#ffbe1e'),
  shine,
  turned(45, around(4, at(0, -112, jewel('#20d0a0', 10)))),
  mirrored(at(112, 0, jewel('#ff3d68', 14))),
  at(0, 112, jewel('#ff3d68', 14)),
  toy.path('M-30-99L-38-124L-16-113L0-126L16-113L38-124L30-99Z', '#ffd83c'),
  toy.circle(0, -108, 5.5, '#ff3d68'),
  sparkle(100, -66, 16),
  sparkle(-66, 102, 12),
);

saveIcon(
  'items/leaf.frame',
  ring(disc(116), '#3c9a44'),
  around(12, at(0, -115, turned(-16, leaf('#4cc04a'))), turned(15, at(0, -110, turned(14, leaf('#9be04a'))))),
  [-50, 70, 190].map((angle) => turned(angle, at(0, -112, blossom))),
);
