// Draws the logos and the menu's pictures into assets/art/logos and assets/art/menu. Run: node assets/scripts/menu.js
const fs = require('fs');
const path = require('path');

const INK = '#2b1d63';
// Light and dark end of each paint's top-to-bottom gradient.
const paints = {
  red: ['#ff8a7a', '#ee3b4b'], green: ['#8fe85a', '#2fb344'], yellow: ['#ffe96b', '#ffab1a'], blue: ['#6fd3ff', '#2583f0'],
  purple: ['#c79bff', '#8549ea'], orange: ['#ffbd59', '#f7741e'], white: ['#ffffff', '#d9e2fa'], wood: ['#e9a75b', '#a95f28'],
  skin: ['#ffdcb4', '#f5b583'], sand: ['#fff3cf', '#f6d391'],
};

const at = (x, y, scale, turn, body) => `<g transform="translate(${x} ${y}) rotate(${turn}) scale(${scale})">${body}</g>`;
const fill = (paint) => (paints[paint] ? `url(#${paint})` : paint);
const outlined = (paint) => `fill="${fill(paint)}" stroke="${INK}" stroke-width="7"`;
const shape = (d, paint) => `<path d="${d}" ${outlined(paint)}/>`;
const ball = (x, y, r, paint) => `<circle cx="${x}" cy="${y}" r="${r}" ${outlined(paint)}/>`;
const block = (x, y, w, h, r, paint) => `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${r}" ${outlined(paint)}/>`;
const flat = (d, paint, opacity = 1) => `<path d="${d}" fill="${fill(paint)}" opacity="${opacity}"/>`;
const spot = (x, y, r, paint) => `<circle cx="${x}" cy="${y}" r="${r}" fill="${fill(paint)}"/>`;
const line = (d, width, paint, more = '') => `<path d="${d}" fill="none" stroke="${fill(paint)}" stroke-width="${width}" ${more}/>`;
const tube = (d, width, paint) => line(d, width + 14, INK) + line(d, width, paint);
const shine = (d, width = 7) => line(d, width, '#fff', 'opacity=".65"');

// Each letter is its width and one stroke, 100 high.
const letters = {
  A: [84, 'M0 100L32 7Q42-7 52 7L84 100M10 84H74'], D: [62, 'M0 0V100H14C78 100 78 0 14 0Z'], E: [50, 'M50 0H0V100H50M0 50H40'],
  K: [58, 'M0 0V100M55 0L4 56M22 42L58 100'], L: [48, 'M0 0V100H48'], N: [62, 'M0 100V0L62 100V0'],
  O: [76, 'M38 0C-13 0-13 100 38 100C89 100 89 0 38 0Z'], P: [56, 'M0 100V0H24C68 0 68 60 24 60H0'],
  R: [58, 'M0 100V0H24C67 0 67 57 24 57H0M28 58L58 100'], S: [56, 'M52 8C10-16-20 34 26 49C80 66 48 118 0 90'],
  T: [62, 'M0 0H62M31 0V100'], U: [62, 'M0 0V62C0 113 62 113 62 62V0'], V: [68, 'M0 0L34 100L68 0'],
  X: [62, 'M0 0L62 100M62 0L0 100'], '&': [112, 'M112 126L30 22C-4-46 104-46 72 14C60 36 0 52 2 92C6 144 96 142 112 58'],
};

// Chunky letters on an arch, centred on x = 0. They are drawn layer by layer, so that they share one outline.
function word(text, colours, arch) {
  const gap = 44;
  const width = [...text].reduce((sum, letter) => sum + letters[letter][0] + gap, -gap);
  let left = -width / 2;
  const placed = [...text].map((letter, i) => {
    const [w, d] = letters[letter];
    const centre = left + w / 2;
    const side = 2 * centre / width;
    left += w + gap;
    const put = (drop, body) => at(centre, (arch * side * side + drop).toFixed(1), 1,
      (side * arch * 230 / width).toFixed(1), at(-w / 2, -50, 1, 0, body));
    return { d, put, paint: colours[i % colours.length] };
  });
  const layer = (drop, draw) => placed.map((letter) => letter.put(drop, draw(letter))).join('');
  return layer(7, ({ d }) => line(d, 82, '#fff')) + layer(12, ({ d }) => line(d, 58, INK)) + layer(0, ({ d }) => line(d, 56, INK)) +
    layer(-3, ({ d }) => line(d, 33, '#fff')) + layer(2, ({ d, paint }) => line(d, 34, paint));
}

const sparkle = (x, y, scale) => at(x, y, scale, 0, flat('M0-20Q3-3 20 0Q3 3 0 20Q-3 3-20 0Q-3-3 0-20Z', '#fff'));
const star = (paint) => shape('M0-40L13-15L40-11L20 9L25 37L0 24L-25 37L-20 9L-40-11L-13-15Z', paint);
const pawn = (paint) => shape('M-15-22Q-16 18-42 38Q-50 62 0 62T42 38Q16 18 15-22Z', paint) + block(-27, -28, 54, 16, 8, paint) +
  ball(0, -52, 29, paint) + shine('M-16-56Q-14-67-4-69') + shine('M-29 41Q-16 28-11 12', 6);
const die = block(-52, -46, 104, 106, 26, '#aab6e6') + block(-52, -54, 104, 102, 26, 'white') +
  [[-25, -28], [25, -28], [-25, 22], [25, 22]].map(([x, y]) => spot(x, y, 10, INK)).join('') + spot(0, -3, 11, '#ee3b4b');
const ladder = [-90, -45, 0, 45, 90].map((y) => tube(`M-34 ${y}H34`, 13, '#ffd27a')).join('') +
  tube('M-36-120V120M36-120V120', 15, '#e9973f');
const snakeSpine = 'M0-70C-78-30 70 10 10 62';
const snake = line('M4-100L-48-84M-48-84L-60-92M-48-84L-55-71', 6, '#ee3b4b') +
  shape('M-3 45C-40 76-44 108 14 128C-8 104 4 92 25 77Z', 'green') + tube(snakeSpine, 36, '#55c94a') +
  flat('M0 47L-14 62L8 88L24 73Z', '#55c94a') + line(snakeSpine, 15, '#ffe96b', 'stroke-dasharray="1 30"') +
  shape('M-34-96C-34-138 52-142 52-98C52-58-34-56-34-96Z', 'green') + ball(-8, -124, 16, '#fff') + ball(26, -126, 16, '#fff') +
  spot(-11, -122, 7, INK) + spot(22, -124, 7, INK) + line('M-14-90Q8-76 30-92', 6, INK);
const face = (x, y) => spot(x - 12, y, 5, INK) + spot(x + 12, y, 5, INK) + line(`M${x - 10} ${y + 14}q10 10 20 0`, 5, INK);
const child = (shirt, hair) => shape('M-48 72C-48 8 48 8 48 72Z', shirt) + ball(0, -12, 38, 'skin') +
  shape('M-38-14C-46-68 46-68 38-14Q18-20 8-34Q-10-16-38-14Z', hair) + face(0, -5);
const friends = at(36, -8, 0.92, 6, child('purple', '#ffab1a')) + at(-32, 6, 1, -5, child('red', '#7a4424'));
const peaks = shape('M-20 70L70-70L170 70Z', 'purple') + shape('M70-70L101-27L82-32L68-16L56-33L42-27Z', 'white') +
  shape('M-170 70L-40-110L90 70Z', 'blue') + shape('M-40-110L1-53L-24-60L-40-38L-58-61L-81-53Z', 'white') +
  line('M-40-110V-165', 7, INK) + shape('M-40-168L14-150L-40-130Z', 'red');
const palm = tube('M0 80Q-10 20 8-34', 15, '#c9823c') + [[-1, 0], [1, 0], [-1, 42], [1, 42]].map(([side, turn]) =>
  at(8, -38, `${side} 1`, -side * turn, shape('M0 0Q44-36 74 20Q36 2 0 0Z', 'green'))).join('');

// A picture is its view box and its drawing.
const square = '-100 -100 200 200';
const pictures = {
  'logos/pexaro': ['-420 -230 840 400', at(-130, -112, 1, -14, pawn('red')) + at(130, -112, 1, 14, pawn('blue')) +
    at(0, -135, 1.2, 12, die) + at(0, 20, 1.08, 0, word('PEXARO', ['yellow', 'red', 'green', 'blue', 'orange', 'purple'], 36)) +
    sparkle(-250, -130, 1.2) + sparkle(262, -112, 0.9) + sparkle(218, -190, 0.6)],
  'logos/ludo': ['-420 -270 840 480', at(-290, -70, 1.15, -24, pawn('green')) + at(290, -70, 1.15, 24, pawn('yellow')) +
    at(-160, -120, 1.25, -12, pawn('blue')) + at(160, -120, 1.25, 12, pawn('red')) + at(0, -155, 1.4, -12, die) +
    at(0, 40, 1.5, 0, word('LUDO', ['red', 'green', 'yellow', 'blue'], 20)) + sparkle(-375, 70, 1.1) + sparkle(372, 90, 0.9) + sparkle(270, -220, 0.8)],
  'logos/classic': ['-420 -270 840 480', at(-315, -70, 1.25, -14, ladder) + at(322, -60, 1.3, 6, snake) +
    at(0, -140, 0.84, 0, word('SNAKES', ['green'], 26)) + at(0, 92, 0.86, 0, word('LADDERS', ['yellow'], 22)) +
    at(0, -26, 0.4, -6, word('&', ['red'], 0)) + at(-140, -12, 0.5, -18, die) + at(138, -8, 0.75, 14, star('yellow')) + sparkle(-220, -235, 0.9)],
  'logos/adventure': ['-420 -270 840 480', ball(140, -140, 58, 'yellow') + at(10, -50, 1.2, 0, peaks) + at(-285, -40, 1.25, -6, palm) +
    at(290, -30, '-1.1 1.1', 6, palm) + at(0, 62, 0.8, 0, word('ADVENTURE', ['yellow', 'orange'], 46)) + sparkle(-170, -190, 1) + sparkle(260, -200, 0.7)],

  'menu/computer': [square, line('M0-50V-72', 7, INK) + ball(0, -78, 13, 'red') + block(-90, -8, 180, 46, 16, 'orange') +
    block(-72, -52, 144, 130, 38, 'white') + block(-53, -30, 106, 84, 26, INK) + spot(-23, 2, 12, '#6ff3ff') + spot(23, 2, 12, '#6ff3ff') +
    line('M-17 28Q0 42 17 28', 7, '#6ff3ff')],
  'menu/local': [square, at(0, 0, 1, 0, block(-52, -88, 104, 176, 22, 'purple') + block(-38, -68, 76, 126, 8, 'white') + spot(0, 73, 6, '#fff')) +
    at(0, -26, 0.46, 14, die) + at(-54, 38, 0.8, -8, pawn('red')) + at(54, 38, 0.8, 8, pawn('yellow'))],
  'menu/online': [square, ball(0, 4, 78, 'blue') + flat('M-58-42Q-36-70-8-70Q4-50-16-38T-24-8Q-4 0-6 22T-30 62Q-44 40-42 18Q-74 4-58-42Z', 'green') +
    flat('M72-12Q80 30 46 62Q28 50 36 30Q10 16 24-6T72-12Z', 'green') + line('M-78 4a78 78 0 1 0 156 0a78 78 0 1 0-156 0', 7, INK) +
    shape('M48-14C-4-62 28-92 48-92S100-62 48-14Z', 'red') + spot(48, -62, 11, '#fff')],
  'menu/friends': [square, friends],
  'menu/adventure': [square, shape('M-86-56L-30-72L28-56L86-72V58L28 74L-30 58L-86 74Z', 'sand') + flat('M-30-68L28-52V70L-30 54Z', '#c9823c', 0.22) +
    line('M-60 42C-56-30 10 60 34-6', 8, '#a95f28', 'stroke-dasharray="4 15"') + line('M38-44L64-18M64-44L38-18', 11, '#ee3b4b') +
    shape('M-68-12L-48-46L-28-12Z', 'green')],
  'menu/ludo': [square, block(-80, -80, 160, 160, 26, 'white') + [['red', -1, -1], ['green', 1, -1], ['yellow', 1, 1], ['blue', -1, 1]]
    .map(([paint, x, y]) => block(47 * x - 33, 47 * y - 33, 66, 66, 20, paint) + spot(47 * x, 47 * y, 14, '#fff')).join('')],
  'menu/classic': [square, at(-42, 0, 0.68, -10, ladder) + at(40, 8, 0.68, 4, snake)],
  'menu/rankings': [square, tube('M-46-52H-76Q-78-4-36 2M46-52H76Q78-4 36 2', 9, '#ffc531') + block(-12, 16, 24, 44, 4, 'orange') +
    shape('M-52-76H52V-30C52 46-52 46-52-30Z', 'yellow') + block(-46, 52, 92, 30, 10, 'purple') + at(0, -30, 0.58, 0, star('white'))],
  'menu/home': [square, block(36, -72, 24, 50, 4, 'orange') + shape('M-62-6L0-58L62-6V78H-62Z', 'sand') + tube('M-76-2L0-68L76-2', 19, '#f7565c') +
    shape('M-20 78V36C-20 10 20 10 20 36V78Z', 'blue') + ball(0, -14, 11, 'yellow')],
  'menu/shop': [square, block(-68, -20, 136, 98, 10, 'sand') + block(-50, 20, 48, 36, 6, 'blue') + block(16, 20, 36, 58, 6, 'purple') +
    [0, 1, 2, 3].map((i) => shape(`M${-64 + 32 * i}-72h32L${-42 + 42 * i}-20c0 32-42 32-42 0Z`, i % 2 ? 'white' : 'red')).join('')],
  'menu/inventory': [square, block(-78, -4, 156, 78, 10, 'wood') + shape('M-78 0V-22Q-78-66-36-66H36Q78-66 78-22V0Z', 'wood') +
    block(-56, -66, 22, 140, 4, 'yellow') + block(34, -66, 22, 140, 4, 'yellow') + line('M-78 0H78', 7, INK) + block(-18, -16, 36, 46, 10, 'yellow') + spot(0, 6, 7, INK)],
  'menu/cloud': ['0 0 300 130', flat('M48 126C-14 126-8 56 50 62C48 6 126-18 160 36C192 8 244 30 240 68C312 56 316 126 256 126Z', '#fff')],
  'menu/hills': ['0 0 1080 520', flat('M0 170Q150 10 340 130T700 110T1080 60V520H0Z', '#7fdcb0', 0.75) +
    flat('M0 230Q230 130 520 250T1080 190V520H0Z', '#6fd36a') + [[90, 178, 1], [180, 180, 0.7], [905, 250, 0.8], [1000, 212, 1.1]].map(([x, y, scale]) =>
      at(x, y, scale, 0, line('M0 30V-20', 12, '#8a5a33') + spot(0, -48, 40, '#2fa653') + spot(-26, -24, 27, '#2fa653') + spot(26, -24, 27, '#2fa653') + spot(-10, -58, 17, '#55c465'))).join('') +
    flat('M0 370Q300 270 620 350T1080 330V520H0Z', '#45b955')],
};

for (const [name, [viewBox, drawing]] of Object.entries(pictures)) {
  const gradients = Object.entries(paints).filter(([id]) => drawing.includes(`#${id})`)).map(([id, [light, dark]]) =>
    `<linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${light}"/><stop offset="1" stop-color="${dark}"/></linearGradient>`);
  const file = path.join(__dirname, '..', 'art', `${name}.svg`);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${viewBox}"><defs>${gradients.join('')}</defs>` +
    `<g stroke-linecap="round" stroke-linejoin="round">${drawing}</g></svg>\n`);
}
