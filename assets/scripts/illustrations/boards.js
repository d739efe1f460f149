// The classic and Ludo boards in each skin. A cell is 100 units wide.
'use strict';

const svg = require('./svg');
const { INK, WHITE, at, circle, dark, light, line, mix, path, placed, polygon, radial, rect, save } = svg;
const { saveIcon, scallop, sparkle, star, stroke, times, turned, vertical } = svg;
const { ladder, snake } = require('./snakes');
const { SEATS } = require('./seats');
const { SnakeClassic: classic, Ludo: ludo } = require('../../boards.json');

const bubble = (colour) => [circle(0, 0, 22, 'none', stroke(colour, 5)), line('M-11-4A12 12 0 0 1-3-12', colour, 4)];
const sweet = (colour) => [circle(0, 0, 17, colour), path('M-14 0L-36-14V14ZM14 0L36-14V14Z', colour)];

// The numbers' colours, which go with the tiles, are in the skins' QML.
const SKINS = {
  'default.board': {
    sky: ['#1f6fe0', '#49b9ff'],
    frame: '#d98a3d',
    tiles: ['#3fb8a0', '#fff3d0'],
    track: '#fffaf0',
    motif: (colour) => path(scallop(20, 6, 10), colour),
  },
  'candy.board': {
    sky: ['#e0479e', '#ffb3c8'],
    frame: '#8a4a34',
    tiles: ['#f56fae', '#fff0f6'],
    track: '#fff0f6',
    ladder: ['#4fd0e8', WHITE],
    snakes: [['#8a5cf5', WHITE], ['#22c58b', WHITE], ['#ff9a2e', WHITE]],
    motif: sweet,
  },
  'ocean.board': {
    sky: ['#06407a', '#16b5c8'],
    frame: '#f2d59a',
    tiles: ['#2293dc', '#dcf8ff'],
    track: '#e2f8ff',
    ladder: ['#b9773f', '#f2d59a'],
    snakes: [['#ff6f59', '#ffe9c4'], ['#ffc42e', '#7a3cc8'], ['#c25cf0', '#baffee']],
    motif: bubble,
  },
  'night.board': {
    sky: ['#120a38', '#43288f'],
    frame: '#6b52d6',
    tiles: ['#2b2166', '#4d3fa3'],
    track: '#5246ab',
    seams: '#1d1552',
    ladder: ['#ffd23e', '#fff6c4'],
    snakes: [['#2ee6a8', '#f4ff8a'], ['#ff5ca8', '#ffe066'], ['#3fd0ff', WHITE]],
    motif: (colour) => sparkle(0, 0, 24, colour),
  },
};

const backdrop = ({ sky, motif }) => [
  rect(0, 0, 1080, 1920, 0, vertical(...sky)),
  times(84, (index) => {
    const [row, column] = [Math.floor(index / 7), index % 7];
    const faint = mix(mix(...sky, (row * 170 + 40) / 1920), WHITE, 0.12);
    return placed(column * 170 + (row % 2) * 85, row * 170 + 40, 0.8 + (index % 3) * 0.25, turned(index * 37, motif(faint)));
  }),
];

/** A raised frame around a square playing field whose corner is at (rim, rim). */
const frame = (colour, field, rim, lip) => [
  lip > 0 && rect(2, 2 + lip, field + 2 * rim - 4, field + 2 * rim - 4, 1.9 * rim, dark(colour, 0.45)),
  rect(2, 2, field + 2 * rim - 4, field + 2 * rim - 4, 1.9 * rim, colour, stroke(dark(colour, 0.5), 3)),
  rect(8, 8, field + 2 * rim - 16, field + 2 * rim - 16, 1.7 * rim, 'none', stroke(light(colour, 0.45), 4)),
  rect(rim - 4, rim - 4, field + 8, field + 8, rim + 4, dark(colour, 0.5)),
];

// Classic

const CORNERS = { Bottom_Left_Dark: 3, Bottom_Right_Light: 2, Top_Right_Dark: 1, Top_Left_Light: 0 };

function slab(top, bottom, roundCorner) {
  const [a, b, c, d] = times(4, (corner) => (corner === roundCorner ? 28 : 11));
  return `M${2 + a} ${top}H${98 - b}q${b} 0 ${b} ${b}V${bottom - c}q0 ${c} ${-c} ${c}H${2 + d}q${-d} 0 ${-d} ${-d}V${top + a}q0 ${-a} ${a} ${-a}Z`;
}

function tile(colour, pressed, roundCorner) {
  if (pressed) return path(slab(6, 98, roundCorner), vertical(dark(colour, 0.22), dark(colour, 0.08)));
  return [
    path(slab(6, 98, roundCorner), dark(colour, 0.24)),
    path(slab(2, 91, roundCorner), vertical(light(colour, 0.2), colour)),
  ];
}

function cell(number) {
  const [row, step] = [Math.floor((number - 1) / 10), (number - 1) % 10];
  return [50 + 100 * (row % 2 ? 9 - step : step), 950 - 100 * row];
}

const safeStar = (size, colour) => path(star(size, size / 2), colour, stroke(dark(colour, 0.45), size / 9));
const finishCup = [
  line('M-19-14H-29Q-29 5-13 6M19-14H29Q29 5 13 6', '#b56a10', 5),
  path('M-20-22H20Q20 8 5 12V21H14V28H-14V21H-5V12Q-20 8-20-22Z', vertical('#fff08a', '#ffb11f'), stroke('#b56a10', 3)),
];

const movers = (skin) => [
  classic.safe.map((number) =>
    at(...cell(number), at(10, 10, number === classic.lastCell ? finishCup : safeStar(26, '#ffd23e'))),
  ),
  classic.ladders.map(({ from, to }) => ladder(cell(from), cell(to), skin.ladder)),
  classic.snakes.map((entry, index) => snake(entry, index, skin.snakes)),
];

function saveClassic(folder, skin) {
  const colourOf = (name) => skin.tiles[name.endsWith('Dark') ? 0 : 1];
  for (const name of [...Object.keys(CORNERS), 'Default_Dark', 'Default_Light']) {
    save(`${folder}/${name}_Unpressed`, 100, 100, tile(colourOf(name), false, CORNERS[name]));
    save(`${folder}/${name}_Pressed`, 100, 100, tile(colourOf(name), true, CORNERS[name]));
  }
  save(`${folder}/Bottom_Board_Bevel`, 1056, 1072, frame(skin.frame, 1000, 28, 16));
  save(`${folder}/movers`, 1000, 1000, movers(skin));
}

// Ludo: drawn around the centre, and lit from no side, since the board is turned to suit the first seat.

const TRACK = [[-1, 6], [-1, 5], [-1, 4], [-1, 3], [-1, 2], [-2, 1], [-3, 1], [-4, 1], [-5, 1], [-6, 1], [-7, 1], [-7, 0], [-7, -1]];

function ludoQuarter(colour, skin) {
  const square = ([x, y], fill, ...marks) =>
    at(100 * x, 100 * y, rect(-47, -47, 94, 94, 16, fill, stroke(dark(fill, 0.2), 3)), marks);
  const trackCell = (place, index) => {
    if (index === 0) return square(place, colour, safeStar(33, WHITE));
    if (ludo.safe.includes(index + 1)) return square(place, skin.track, safeStar(33, '#ffd23e'));
    return square(place, skin.track);
  };
  const nest = (x, y) => [
    circle(x, y, 68, dark(colour, 0.12)),
    circle(x, y, 58, radial(light(colour, 0.45), light(colour, 0.3), colour)),
  ];
  return [
    at(
      -450,
      450,
      rect(-297, -297, 594, 594, 44, radial(light(colour, 0.3), colour), stroke(dark(colour, 0.35), 4)),
      times(4, (corner) => turned(90 * corner, at(248, 248, skin.motif(light(colour, 0.45))))),
      rect(-212, -212, 424, 424, 84, dark(colour, 0.25)),
      rect(-200, -200, 400, 400, 74, skin.track),
      [-90, 90].map((x) => [-90, 90].map((y) => nest(x, y))),
    ),
    TRACK.map(trackCell),
    times(5, (step) => square([0, 6 - step], colour, line('M-18 9L0-9L18 9', light(colour, 0.5), 9))),
    path(polygon([[0, 0], [-147, 147], [147, 147]]), colour, stroke(dark(colour, 0.4), 5)),
  ];
}

function ludoBoard(skin) {
  const clockwise = [SEATS.yellow, SEATS.green, SEATS.red, SEATS.blue];
  return [
    frame(skin.frame, 1500, 28, 0),
    rect(28, 28, 1500, 1500, 28, skin.seams ?? dark(skin.track, 0.25)),
    at(
      778,
      778,
      clockwise.map((colour, quarter) => turned(90 * quarter, ludoQuarter(colour, skin))),
      // The arrows into the home columns lie on cells of the neighbouring quarter.
      clockwise.map((colour, quarter) =>
        turned(90 * quarter, at(0, 700, path('M0-28L26 0H11V26H-11V0H-26Z', colour, stroke(dark(colour, 0.3), 4)))),
      ),
      circle(0, 0, 44, WHITE, stroke(dark(skin.frame, 0.3), 5)),
      path(star(33, 15, 4), '#ffc42e', stroke('#b56a10', 3)),
    ),
  ];
}

const sample = (skin) => [
  frame(skin.frame, 300, 20, 12),
  times(9, (index) => at(20 + 100 * (index % 3), 20 + 100 * Math.floor(index / 3), tile(skin.tiles[index % 2], false))),
  ladder([60, 300], [130, 50], skin.ladder),
  snake({ path: [[255, 80], [270, 140], [215, 185], [250, 245], [190, 305]] }, 0, skin.snakes),
];

for (const [identifier, skin] of Object.entries(SKINS)) {
  const folder = `boards/${identifier}`;
  save(`${folder}/backdrop`, 1080, 1920, backdrop(skin));
  saveClassic(folder, skin);
  save(`${folder}/ludo`, 1556, 1556, ludoBoard(skin));
  saveIcon(`items/${identifier}`, placed(-116, -120, 0.68, sample(skin)));
}

save('boards/shadow', 1080, 1100, times(6, (ring) =>
  rect(4 * ring, 30 + 4 * ring, 1080 - 8 * ring, 1070 - 8 * ring, 76 - 3 * ring, INK, { opacity: 0.07 }),
));
