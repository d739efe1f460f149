// The five dice: the faces that the game wraps around a cube, the sprite sheets, the shop pictures and the hand.
'use strict';

const {
  INK, WHITE, times, mix, light, dark, vertical, radial, stroke, path, circle, rect, line, at, turned, placed, around,
  transformed, moulded, polygon, star, sparkle, gloss, shadow, glow, save, saveIcon,
} = require('./svg');

// A face is drawn around the origin, 200 wide.
const STAR = 0;
const BLANK = 7;
const PIPS = [
  [],
  [[0, 0]],
  [[-1, 1], [1, -1]],
  [[-1, 1], [0, 0], [1, -1]],
  [[-1, -1], [1, -1], [-1, 1], [1, 1]],
  [[-1, -1], [1, -1], [0, 0], [-1, 1], [1, 1]],
  [[-1, -1.12], [1, -1.12], [-1, 0], [1, 0], [-1, 1.12], [1, 1.12]],
];
const plate = (...stops) => rect(-100, -100, 200, 200, 30, vertical(...stops));
const drilled = (colour, rim) => [circle(0, 2.5, 22.5, rim), circle(0, 0, 21.5, vertical(dark(colour, 0.35), light(colour, 0.12)))];

const LOOKS = {
  plain: {
    body: '#e4dff2',
    star: '#ffb11f',
    surface: plate(WHITE, WHITE, '#f3f0fb'),
    pip: (value) => drilled(value === 1 ? '#f4404f' : '#33246e', '#d9d3ec'),
  },
  ruby: {
    body: '#d81e4b',
    star: '#ffe9a8',
    surface: [
      plate('#ff5a78', '#e42250', '#c4143f'),
      path('M-88-88H88L62-62H-62Z', WHITE, { opacity: 0.26 }),
      path('M-88-88V88L-62 62V-62Z', WHITE, { opacity: 0.12 }),
      path('M-88 88H88L62 62H-62Z', '#6d0526', { opacity: 0.24 }),
      path('M88-88V88L62 62V-62Z', '#6d0526', { opacity: 0.12 }),
    ],
    pip: () => [
      path(polygon([[0, -24], [24, 0], [0, 24], [-24, 0]]), vertical(WHITE, WHITE, '#ffd3de'), stroke('#8f0c33', 4)),
    ],
  },
  ocean: {
    body: '#189fdc',
    star: '#ff9a76',
    surface: [
      plate('#5fe0f0', '#22b4ea', '#1689dc'),
      path('M-100 4Q-75-18-50 0T0 0T50 0T100-4V70Q100 100 70 100H-70Q-100 100-100 70Z', '#0f6fd0', { opacity: 0.4 }),
      path('M-100 50Q-75 68-50 52T0 52T50 52T100 54V70Q100 100 70 100H-70Q-100 100-100 70Z', '#0b54b8', { opacity: 0.4 }),
    ],
    pip: () => [circle(0, 0, 21.5, vertical(WHITE, WHITE, '#c9efff'), stroke('#0b5aa8', 4))],
  },
  golden: {
    body: '#f0a91c',
    star: '#fffbe6',
    surface: [
      plate('#ffec8f', '#ffcd3c', '#f7b01e'),
      path('M-100 20L20-100H62L-100 62Z', WHITE, { opacity: 0.26 }),
      rect(-88, -88, 176, 176, 22, 'none', { ...stroke('#c47f0c', 3), opacity: 0.6 }),
    ],
    pip: () => drilled('#7a3410', '#fff3b8'),
  },
  galaxy: {
    body: '#9a72ff',
    star: '#8ff3ff',
    surface: [
      plate('#5330bd', '#34208c', '#231566'),
      circle(-32, 30, 66, radial(['#ff5fd0', 0.55], ['#ff5fd0', 0])),
      circle(36, -34, 62, radial(['#37c9ff', 0.5], ['#37c9ff', 0])),
      [[-8, -72], [78, 26], [-80, -24], [12, 78], [22, -28], [-20, 26]].map(([x, y]) => circle(x, y, 2, WHITE, { opacity: 0.7 })),
    ],
    pip: () => [glow(0, 0, 33, '#6fe6ff'), circle(0, 0, 18, vertical(WHITE, WHITE, '#c5f6ff'))],
  },
};

function face(look, value) {
  if (value === BLANK) return look.surface;
  if (value === STAR) return [look.surface, at(0, 5, moulded(7).path(star(70, 35), look.star))];
  const pips = PIPS[value].map(([x, y]) => placed(47 * x, 47 * y, value === 1 ? 1.55 : 1, look.pip(value)));
  return [look.surface, pips];
}

// The cube, as the game paints it: x to the right, y up, the viewer on -z, seen from a little above and to the right.
const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
const turn = (axis, degrees) => (vector) => {
  const [cos, sin] = [Math.cos, Math.sin].map((part) => part((degrees * Math.PI) / 180));
  const [a, b] = [(axis + 1) % 3, (axis + 2) % 3];
  return Object.assign([...vector], { [a]: cos * vector[a] - sin * vector[b], [b]: sin * vector[a] + cos * vector[b] });
};
const pose = (x, y, z = 0) => (vector) => turn(2, z)(turn(0, x)(turn(1, y)(vector)));
const AT_REST = pose(-13, 13);
const SIDES = [
  [[0, 0, -1], [0, 1, 0]], [[0, 1, 0], [0, 0, 1]], [[1, 0, 0], [0, 1, 0]],
  [[-1, 0, 0], [0, 1, 0]], [[0, -1, 0], [0, 0, -1]], [[0, 0, 1], [0, 1, 0]],
];
const LIGHT = [-0.25, 0.45, -0.86];

function hull(points) {
  const sorted = [...points].sort((a, b) => a[0] - b[0] || a[1] - b[1]);
  const turnsLeft = (o, a, b) => (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]) > 0;
  const half = (list) => {
    const chain = [];
    for (const point of list) {
      while (chain.length > 1 && !turnsLeft(chain.at(-2), chain.at(-1), point)) chain.pop();
      chain.push(point);
    }
    return chain.slice(0, -1);
  };
  return [...half(sorted), ...half(sorted.reverse())];
}

/** A cube of the given half width with `values` on its front, top, right, left, bottom and back. */
function cube(look, values, view, size) {
  const flat = (vector, factor) => [view(vector)[0] * factor * size, -view(vector)[1] * factor * size];
  const outline = polygon(hull(times(8, (corner) => flat(times(3, (axis) => ((corner >> axis) & 1 ? 1 : -1)), 0.72))));
  const faces = SIDES.map(([normal, up], side) => {
    if (view(normal)[2] > -0.05) return [];
    const matrix = [...flat(cross(normal, up), 0.82), ...flat(up, -0.82), ...flat(normal, 0.97)];
    const shade = 0.5 * Math.max(0, 0.8 - dot(view(normal), LIGHT));
    const drawing = [face(look, values[side]), shade > 0.01 && rect(-100, -100, 200, 200, 30, INK, { opacity: shade })];
    return transformed(`matrix(${matrix.slice(0, 4).map((part) => part / size).join(' ')} ${matrix.slice(4).join(' ')})`, [placed(0, 0, size / 100, drawing)]);
  });
  return [
    line(outline, mix(look.body, INK, 0.72), 0.68 * size),
    path(outline, look.body, stroke(look.body, 0.56 * size)),
    faces,
  ];
}

/** The faces of a real die that shows `value`: opposite ones add up to seven. */
function showing(value) {
  const [top, right] = [1, 2, 3].filter((other) => other !== value && other !== 7 - value);
  return [value, top, right, 7 - right, 7 - top, 7 - value];
}

/** Five frames to a row: the waiting die, the six values, then thirteen frames of one tumble. */
function saveSpriteSheet(name, look) {
  const tumble = (share) => (vector) => AT_REST(pose(-360 * share, 360 * share, 25 * Math.sin(2 * Math.PI * share))(vector));
  const frames = [
    cube(look, Array(6).fill(STAR), AT_REST, 56),
    ...times(6, (index) => cube(look, showing(index + 1), AT_REST, 56)),
    ...times(13, (index) => cube(look, showing(5), tumble((index + 0.5) / 13), 56)),
  ];
  save(`dice/${name}-sheet`, 1000, 800, frames.map((frame, index) => at(100 + 200 * (index % 5), 100 + 200 * Math.floor(index / 5), frame)));
}

for (const [name, look] of Object.entries(LOOKS)) {
  // Each face lies on the colour of the cube's edges, which the game reads from the strip's corner.
  save(`dice/${name}-faces`, 1600, 200, rect(0, 0, 1600, 200, 0, look.body), times(8, (value) => at(100 + 200 * value, 100, face(look, value))));
  saveIcon(
    `items/${name}.dice`,
    shadow(0, 100, 92, 20),
    at(0, -4, cube(look, showing(5), pose(-24, 30, 6), 72)),
    name !== 'plain' && [sparkle(-98, -78, 17), sparkle(104, 52, 11)],
  );
}
saveSpriteSheet('ruby', LOOKS.ruby);
saveSpriteSheet('ocean', LOOKS.ocean);

const glove = moulded(7);
saveIcon(
  'dice/hand',
  turned(
    -40,
    glove.path(
      'M-34-96A19 19 0 0 1 4-96V-34A17 17 0 0 1 34-24A16 16 0 0 1 62-10A15 15 0 0 1 86 4V36Q86 68 62 86H-14Q-34 70-68 22' +
        'A17 17 0 0 1-42 0L-34 10Z',
      '#fffaf2',
    ),
    line('M4-34V-2M34-24V2M62-10V8', '#b9a6bd', 6),
    glove.rect(-24, 78, 96, 32, 13, '#2f95f5'),
    gloss('M-10 88H30', 5),
  ),
);
saveIcon('dice/shadow', shadow(0, 0, 128, 128));
saveIcon('dice/halo', glow(0, 0, 128, '#fff3a6'));
saveIcon('dice/sparkle', glow(0, 0, 90, '#ffd84a'), sparkle(0, 0, 122, '#fffbe0'));
saveIcon('dice/splash', around(10, moulded(4).path('M0-122Q20-116 10-96L0-76L-10-96Q-20-116 0-122Z', '#8fe8ff')));
