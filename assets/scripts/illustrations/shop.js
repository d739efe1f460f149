// Currencies, shop offers and rewards.
'use strict';

const {
  WHITE,
  at,
  circle,
  gloss,
  line,
  mirrored,
  moulded,
  path,
  placed,
  rect,
  saveIcon,
  shadow,
  sparkle,
  star,
  stroke,
  times,
  turned,
} = require('./svg');
const { GOLD, HEAP, closedChest, coin, coinStack, gem, openChest, sack, strewn } = require('./treasure');

const toy = moulded(4);
const RED = '#f5454f';

const offer = (name, ...picture) =>
  saveIcon(
    `shop/${name}`,
    shadow(0, 100, 116, 20),
    picture,
    sparkle(-104, -84, 14, '#fff6b0'),
    sparkle(106, -98, 18),
    sparkle(114, -40, 9, '#fff6b0'),
  );
const spilled = (piece) =>
  strewn(piece, [
    [-94, 88, 0.22, -18],
    [92, 88, 0.24, 16],
  ]);
const television = (colour, ...picture) => [
  mirrored(toy.tube('M4-58L34-92', 5, '#c9d2f0'), toy.circle(36, -94, 8, GOLD), toy.rect(44, 74, 22, 22, 7, '#5a4a8c')),
  toy.rect(-96, -62, 192, 144, 28, colour),
  toy.rect(-78, -45, 156, 110, 18, '#d4f4ff'),
  picture,
];
const playSign = at(2, 10, toy.path('M-22-28Q-22-36-14-32L32-5Q38 0 32 5L-14 32Q-22 36-22 28Z', RED));

saveIcon('currency/coin', coin);
saveIcon('currency/gem', gem);

offer('coins-1', placed(0, -22, 1.25, coinStack(-28, 62, 4), strewn(coin, [[32, 52, 0.42, 12]])));
offer('coins-2', coinStack(0, 40, 7), coinStack(-62, 62, 4), coinStack(60, 58, 5), strewn(coin, [[4, 66, 0.36, -10]]));
offer('coins-3', sack('#d9934a', coin), coinStack(-78, 78, 2), strewn(coin, [[84, 80, 0.27, 14]]));
offer('coins-4', openChest('#c0622e', strewn(coin, HEAP)), spilled(coin));

offer(
  'gems-1',
  strewn(gem, [
    [-54, 46, 0.46, -22],
    [26, 20, 0.7, 10],
  ]),
);
offer(
  'gems-2',
  strewn(gem, [
    [0, -16, 0.58],
    [-62, 28, 0.44, -26],
    [62, 28, 0.44, 26],
    [-34, 68, 0.34, -10],
    [36, 66, 0.38, 12],
  ]),
);
offer('gems-3', sack('#3d9cf5', gem), spilled(gem));
offer('gems-4', openChest('#4a62e0', strewn(gem, HEAP)), spilled(gem));

offer(
  'bulk-chest',
  openChest(
    '#e0304c',
    HEAP.map((spot, index) => strewn(index % 3 ? coin : gem, [spot])),
  ),
  coinStack(-80, 86, 3),
  strewn(gem, [[86, 84, 0.32, 16]]),
  strewn(coin, [[42, 98, 0.19]]),
);
offer('daily-chest', closedChest('#9a55f0'));

offer(
  'ad-free',
  placed(
    0,
    6,
    0.72,
    television('#7a6cf0', line('M-50 38L-28-18L-6 38M-42 22H-14M14-18V38C62 42 62-22 14-18Z', '#3a3f8f', 12)),
  ),
  toy.tube('M96 0A96 96 0 0 1-96 0A96 96 0 0 1 96 0M-67-67L67 67', 15, RED),
  gloss('M-90-36A97 97 0 0 1-76-60', 5),
);
offer(
  'video-reward',
  television('#3d9cf5', playSign, gloss('M-62-10q0-20 18-21', 6)),
  strewn(coin, [[80, 70, 0.35, 12]]),
);

offer(
  'gift',
  toy.rect(-76, -12, 152, 110, 14, '#ff4f86'),
  rect(-74, 8, 148, 12, 0, '#4a1040', { opacity: 0.2 }),
  mirrored(
    [
      [46, 40],
      [58, 72],
      [32, 76],
    ].map(([x, y]) => circle(x, y, 7, '#ffc2d8')),
  ),
  toy.rect(-17, 0, 34, 98, 2, GOLD),
  mirrored(toy.path('M0-40C20-112 84-104 68-60Q56-38 0-40Z', GOLD), path('M14-46Q38-82 50-68Q50-52 14-46Z', '#d9820f')),
  toy.rect(-88, -40, 176, 48, 12, '#ff6a9a'),
  toy.rect(-20, -40, 40, 48, 2, GOLD),
  toy.rect(-16, -62, 32, 28, 11, GOLD),
  gloss('M-74-27h36', 6),
);

offer(
  'daily-calendar',
  toy.rect(-88, -76, 176, 172, 22, '#fff8ee'),
  toy.path('M-88-28V-56Q-88-78-66-78H66Q88-78 88-56V-28Z', RED),
  mirrored(toy.rect(36, -98, 17, 42, 8, '#d5dcf5')),
  times(6, (day) =>
    at(
      (day % 3) * 52 - 52,
      Math.floor(day / 3) * 52 + 8,
      rect(-21, -21, 42, 42, 10, day < 4 ? '#4fcb52' : '#e2d8ee'),
      day < 4 && line('M-10 0l7 9l14-17', WHITE, 7),
    ),
  ),
  at(64, 66, turned(12, toy.path(star(48, 26), GOLD), path(star(26, 14), '#fff3a0', stroke('#fff3a0', 4)))),
);
