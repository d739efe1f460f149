// The adventure map: an island that rises in terraces from a beach to a castle in the snow.
'use strict';

const {
  WHITE,
  at,
  circle,
  dark,
  ellipse,
  glow,
  light,
  line,
  mix,
  moulded,
  path,
  placed,
  polygon,
  polyline,
  radial,
  rect,
  save,
  scaled,
  shadow,
  sparkle,
  star,
  stroke,
  times,
  turned,
  vertical,
} = require('./svg');
const { distanceTo, shifted, smooth, stations } = require('./curves');
const props = require('./scenery');
const board = require('../../boards.json').SnakeAdventure;

const WIDTH = 1080;
const HEIGHT = 1920;
const CLIFF_HEIGHT = 54;
const WATER = '#3cc4f5';
const toy = moulded(3);

// Seeded, so that redrawing gives the same picture.
let seed = 11;
const random = () => (seed = (seed * 16807) % 2147483647) / 2147483647;

/** A curve across the whole map through evenly spaced heights. */
const contour = (...heights) =>
  smooth(heights.map((y, index) => [-30 + (index * (WIDTH + 60)) / (heights.length - 1), y]));
const heightAt = (edge, x) => edge.find((point) => point[0] >= x)[1];
const between = (upper, lower) => polygon([...upper, ...[...lower].reverse()]);

const horizon = contour(312, 292, 300, 284, 296, 306, 286, 296, 310);
const snowEdge = contour(476, 488, 474, 478, 470, 452, 444, 468, 484);
const desertEdge = contour(918, 924, 952, 950, 924, 888, 880, 912, 928);
const meadowEdge = contour(1388, 1384, 1410, 1406, 1378, 1344, 1338, 1372, 1392);
const CLIFFS = [snowEdge, desertEdge, meadowEdge];
const shore = contour(1630, 1652, 1622, 1626, 1656, 1668, 1662, 1634, 1590);

const road = smooth([board.start, ...board.cells, board.finish], 4);
const river = smooth([
  [770, 490],
  [790, 570],
  [779, 668],
  [762, 745],
  [780, 820],
  [790, 900],
  [800, 1000],
  [742, 1120],
  [760, 1190],
  [690, 1278],
  [730, 1350],
  [742, 1440],
  [790, 1510],
  [802, 1574],
  [808, 1650],
]);

const sky = [
  rect(0, 0, WIDTH, 330, 0, vertical('#3f9cf8', '#8fd8ff', '#ffe9e0')),
  glow(700, 150, 104, WHITE),
  circle(700, 150, 46, '#fff6b8'),
  [
    [90, 330, 1.1],
    [590, 320, 0.62],
    [730, 320, 0.5],
    [990, 330, 0.95],
  ].map(([x, y, size]) => placed(x, y, size, props.mountain('#9aa8f5'))),
  [
    [150, 90, 0.9],
    [800, 70, 0.55],
    [770, 196, 0.8],
    [980, 92, 0.85],
  ].map(([x, y, size]) => placed(x, y, size, props.cloud)),
  [
    [220, 330, 0.8],
    [-20, 330, 0.75],
    [840, 330, 0.82],
    [1090, 330, 0.7],
  ].map(([x, y, size]) => placed(x, y, size, props.mountain('#7f86e8'))),
  placed(596, 176, 0.68, props.balloon),
];

const seaAndBeach = [
  rect(0, 1560, WIDTH, HEIGHT - 1560, 0, vertical('#45d8ec', '#24a8ee', '#2a6cdc')),
  [
    [74, 0.16],
    [42, 0.28],
    [14, 0.95],
  ].map(([reach, opacity]) =>
    path(
      between(
        shore,
        shore.map(([x, y]) => [x, y + reach + 5 * Math.sin(x / 26 + reach)]),
      ),
      WHITE,
      { opacity },
    ),
  ),
  path(between(meadowEdge, shore), vertical('#ffd98a', '#ffeeb8')),
  line(polyline(shifted(shore, 0, -6)), '#f5cf88', 14),
];

/** Level ground between two contours, ending in a faceted cliff under an overhanging rim. */
function terrace(back, edge, ground, rim, stone) {
  const corners = stations(edge, 46).map(({ point: [x, y] }) => ({
    top: [x, y],
    foot: [x + random() * 18 - 9, y + CLIFF_HEIGHT + random() * 10 - 5],
  }));
  const facets = corners.slice(1).map((right, index) => {
    const left = corners[index];
    const colour = mix(dark(stone, 0.12), light(stone, 0.2), (index % 2) * 0.6 + random() * 0.4);
    return [
      path(
        polygon([left.top, right.top, right.foot, left.foot]),
        vertical(dark(colour, 0.3), colour, colour),
        stroke(dark(stone, 0.35), 2.5),
      ),
      line(`M${left.top[0] + 14} ${left.top[1] + 32 + random() * 10}h14`, dark(stone, 0.22), 3),
    ];
  });
  const lobes = stations(edge, 30)
    .map(({ point: [x, y] }) => `A17 ${10 + random() * 9} 0 0 0 ${x} ${y + 5}`)
    .join('');
  return [
    line(polyline(shifted(edge, 0, CLIFF_HEIGHT + 4)), '#4a1040', 26, { opacity: 0.13 }),
    facets,
    path(
      `M-40 ${edge[0][1] - 20}${lobes}L${polyline([...shifted(edge, 0, -20)].reverse()).slice(1)}Z`,
      rim,
      stroke(dark(rim, 0.3), 2.5),
    ),
    path(between(back, edge), vertical(...ground)),
    line(polyline(edge), light(ground.at(-1), 0.35), 4),
  ];
}

const patch =
  (colour) =>
  ([x, y, size]) =>
    ellipse(x, y, size, size * 0.34, radial([colour, 0.7], [colour, 0.5], [colour, 0]));
const land = [
  terrace(desertEdge, meadowEdge, ['#56c248', '#8fe04e'], '#52bc3e', '#c0824e'),
  [
    [280, 1210, 190],
    [900, 1200, 170],
    [560, 1190, 120],
    [60, 1040, 110],
  ].map(patch('#c4f26a')),
  terrace(snowEdge, desertEdge, ['#ffb45c', '#ffd27a'], '#f7b050', '#e0704a'),
  [
    [290, 770, 200],
    [640, 750, 130],
    [980, 740, 110],
    [120, 570, 120],
  ].map(patch('#ffe9a8')),
  terrace(horizon, snowEdge, ['#d4e4ff', '#ffffff'], '#eef6ff', '#86aef0'),
  [
    [140, 400, 150],
    [700, 320, 130],
  ].map(patch(WHITE)),
];

function waterfall(edge, x) {
  const top = heightAt(edge, x);
  return at(
    x,
    top,
    rect(-28, -4, 56, CLIFF_HEIGHT + 16, 8, vertical('#a8eeff', WATER, '#d8f8ff')),
    line('M-17 4v26M-5 18v30M7 2v22M18 14v30', WHITE, 4, { opacity: 0.75 }),
    [
      [-30, 9],
      [30, 9],
      [-16, 13],
      [16, 13],
      [0, 15],
    ].map(([dx, radius]) => circle(dx, CLIFF_HEIGHT + 12, radius, vertical(WHITE, '#dcf6ff'))),
  );
}

const SUMMIT_FORD = [768, 380];
const POOLS = [
  [800, 556, 84, 40],
  [808, 1004, 112, 54],
];
const waterLayer = (colour, margin) => [
  line(polyline(river), colour, 52 + 2 * margin, { 'stroke-linecap': 'butt' }),
  POOLS.map(([x, y, rx, ry]) => ellipse(x, y, rx + margin, ry + margin, colour)),
];
const waters = [
  waterLayer('#e6fbff', 5),
  waterLayer('#2aa8ec', 0),
  waterLayer(WATER, -8),
  stations(river, 44)
    .filter(({ point }) => CLIFFS.every((edge) => distanceTo(edge, point) > CLIFF_HEIGHT))
    .map(({ point, angle }, index) =>
      at(...point, turned(angle, line(`M-9 ${index % 2 ? 9 : -9}h18`, WHITE, 3.5, { opacity: 0.7 }))),
    ),
  path(
    'M742 452Q744 370 722 330Q716 310 744 292H758Q750 312 774 326Q800 380 798 448Z',
    vertical('#a8e6ff', WATER),
    stroke(WHITE, 4),
  ),
  path('M778 1630Q778 1664 744 1690Q812 1730 880 1684Q840 1664 836 1626Z', vertical(WATER, '#6fd8f5', ['#8fe0f8', 0])),
  at(812, 1680, props.ripple(WHITE)),
  waterfall(snowEdge, 770),
  waterfall(desertEdge, 790),
  waterfall(meadowEdge, 732),
];

const planks = stations(road, 15).filter(({ point }) => distanceTo([SUMMIT_FORD, ...river], point) < 50);
const roadway = [
  line(polyline(shifted(road, 0, 9)), '#4a1040', 100, { opacity: 0.16 }),
  line(polyline(shifted(road, 0, 3)), '#a8603a', 98),
  line(polyline(road), '#d9975a', 90),
  planks.map(({ point, angle }) => at(...point, turned(angle, toy.rect(-8, -57, 16, 114, 4, '#b8703a')))),
];

const slab = (rx, ry, colour) => [
  ellipse(0, 8, rx, ry, dark(colour, 0.28), stroke(dark(colour, 0.58), 3)),
  ellipse(
    0,
    0,
    rx,
    ry,
    vertical(light(colour, 0.5), colour),
    stroke(vertical(light(colour, 0.85), dark(colour, 0.12)), 3),
  ),
];

function tile(point, index) {
  const cell = index + 1;
  const startsHere = (movers) => movers.some((mover) => mover.from === cell);
  if (board.safe.includes(cell))
    return at(
      ...point,
      slab(43, 35, '#ffcf33'),
      scaled([1.12, 0.9], path(star(31, 18), '#fff6c0', stroke('#fff6c0', 5))),
    );
  if (startsHere(board.snakes)) return at(...point, slab(43, 35, '#ff8f8f'));
  if (startsHere(board.ladders)) return at(...point, slab(43, 35, '#8fe868'));
  return at(...point, slab(43, 35, cell % 2 ? '#fff3d6' : '#ffe4b0'));
}

const startPad = at(
  ...board.start,
  shadow(0, 18, 116, 74),
  slab(94, 62, '#35b4ff'),
  ellipse(0, 0, 76, 48, '#2496ee', stroke(WHITE, 5)),
  path('M-40-10H2V-26L44 0L2 26V10H-40Z', WHITE, stroke(WHITE, 7)),
);

const podium = at(
  ...board.finish,
  slab(86, 54, '#ffc322'),
  ellipse(0, 0, 69, 41, vertical('#e02c5c', '#ff5c84'), stroke('#fff3b0', 4)),
  scaled([1.25, 0.8], path(star(34, 17), '#ffe066', stroke('#ffe066', 6))),
);

const { bush, cactus, palm, pine, rock, tree } = props;
const [oak, appleTree, cherry] = [tree('#2fae4e'), tree('#48bf3c', '#ff4a4a'), tree('#ff9cc8')];
const flipped = (prop) => scaled([-1, 1], prop);

// [prop, x, y, scale]
const LANDMARKS = [
  [props.castle, 416, 322, 1.05],
  [props.snowman, 226, 436, 1],
  [props.crystals, 296, 452, 0.7],
  [props.crystals, 1046, 440, 0.9],
  [pine, 44, 384, 1.05],
  [pine, 112, 440, 1.15],
  [pine, 160, 356, 0.9],
  [pine, 30, 462, 0.9],
  [pine, 236, 326, 0.7],
  [pine, 600, 322, 0.7],
  [pine, 652, 326, 0.55],
  [pine, 900, 322, 0.7],
  [pine, 968, 346, 0.9],
  [pine, 1040, 366, 1],
  [props.pyramid, 392, 768, 0.78],
  [props.pyramid, 268, 806, 1.2],
  [cactus, 40, 640, 1],
  [cactus, 452, 806, 0.75],
  [cactus, 640, 776, 0.85],
  [cactus, 1056, 860, 0.9],
  [rock('#d98a62'), 690, 760, 0.8],
  [rock('#d98a62'), 34, 888, 1],
  [rock('#d98a62'), 100, 578, 0.8],
  [rock('#d98a62'), 1044, 664, 0.8],
  [flipped(palm), 898, 578, 0.72],
  [props.tent, 664, 596, 0.8],
  [cactus, 856, 764, 0.6],
  [props.duck, 842, 1018, 1],
  [props.lilyPad, 752, 1016, 1],
  [props.lilyPad, 884, 990, 0.8],
  [cherry, 578, 1046, 0.8],
  [props.windmill, 222, 1270, 1.08],
  [props.cottage, 482, 1246, 1.08],
  [props.sheep, 306, 1272, 0.95],
  [flipped(props.sheep), 312, 1150, 0.8],
  [oak, 38, 1076, 1],
  [appleTree, 34, 1362, 0.85],
  [props.mushroom, 160, 1196, 0.9],
  [appleTree, 950, 1232, 0.95],
  [oak, 1040, 1160, 1],
  [cherry, 1030, 1290, 1.05],
  [bush('#2fae4e'), 872, 1214, 0.9],
  [props.mushroom, 822, 1204, 1],
  [props.treasure, 866, 1490, 0.95],
  [props.parasol, 540, 1490, 0.8],
  [props.crab, 404, 1612, 0.8],
  [flipped(palm), 1054, 1574, 0.95],
  [palm, 20, 1500, 0.85],
  [props.starfish, 716, 1490, 1],
  [props.starfish, 940, 1610, 0.8],
  [props.starfish, 256, 1600, 0.7],
  [props.ship, 540, 1850, 1],
  [props.whale, 190, 1800, 1],
  [props.lighthouse, 930, 1830, 1],
];

const standing = [...LANDMARKS].sort((a, b) => a[2] - b[2]).map(([prop, x, y, size]) => placed(x, y, size, prop));

/** Sprinkles small details over the free ground between two contours. */
function sprinkle(upper, lower, attempts, details) {
  const taken = LANDMARKS.map(([, x, y]) => [x, y - 10]);
  const isFree = (point) =>
    distanceTo(road, point) > 64 &&
    distanceTo(river, point) > 44 &&
    distanceTo(taken, point) > 34 &&
    POOLS.every(([x, y, rx, ry]) => Math.hypot((point[0] - x) / rx, (point[1] - y) / ry) > 1.3);
  return times(attempts, () => {
    const x = random() * WIDTH;
    const [top, bottom] = [heightAt(upper, x) + CLIFF_HEIGHT + 24, heightAt(lower, x) - 14];
    const point = [x, top + random() * (bottom - top)];
    if (!isFree(point)) return null;
    taken.push(point);
    return at(...point, details[taken.length % details.length]);
  });
}

const pebbles = (colour) => [ellipse(0, 0, 6, 4, colour), ellipse(11, 4, 3.5, 2.5, colour)];
const details = [
  sprinkle(shifted(horizon, 0, -50), snowEdge, 70, [props.ripple('#c4d8fa'), sparkle(0, 0, 8, '#a8ccff')]),
  sprinkle(snowEdge, desertEdge, 170, [
    props.ripple('#f0a04c'),
    pebbles('#e8964e'),
    props.ripple('#ffe9b0'),
    props.tuft('#c0903c'),
  ]),
  sprinkle(desertEdge, meadowEdge, 320, [
    props.tuft('#3aa63c'),
    props.flower(WHITE),
    props.tuft('#3aa63c'),
    props.flower('#ff8fc0'),
    props.flower('#fff06a'),
  ]),
  sprinkle(meadowEdge, shore, 90, [pebbles('#eec07a'), props.ripple('#f5cf88')]),
  sprinkle(shore, contour(HEIGHT, HEIGHT), 34, [props.ripple('#9fe6ff'), props.ripple('#6cccff')]),
];

save(
  'adventure/map',
  WIDTH,
  HEIGHT,
  sky,
  seaAndBeach,
  land,
  waters,
  details,
  roadway,
  standing,
  startPad,
  podium,
  board.cells.map(tile),
);
