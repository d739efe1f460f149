// Draws the white icon set into assets/art/icons, on a grid of 96. Run: node assets/scripts/icons.js
const fs = require('fs');
const path = require('path');

const line = (d, width = 11) => `<path d="${d}" fill="none" stroke-width="${width}"/>`;
// The thin stroke rounds the corners; a second outline inside the first cuts a hole.
const solid = (d, rounding = 6) => `<path d="${d}" fill-rule="evenodd" stroke-width="${rounding}"/>`;
const cutout = (d) => `<path d="${d}" fill-rule="evenodd" stroke="none"/>`;
const circle = (x, y, r) => `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0z`;
const box = (x, y, w, h, r) => `M${x + r} ${y}h${w - 2 * r}q${r} 0 ${r} ${r}v${h - 2 * r}q0 ${r} ${-r} ${r}` +
  `h${2 * r - w}q${-r} 0 ${-r} ${-r}v${2 * r - h}q0 ${-r} ${r} ${-r}z`;
const dot = (x, y, r) => cutout(circle(x, y, r));
const moved = (transform, shape) => `<g transform="${transform}">${shape}</g>`;
const polar = (points) => 'M' + points.map(([turn, r]) =>
  `${(48 + r * Math.sin(turn * 2 * Math.PI)).toFixed(1)} ${(48 - r * Math.cos(turn * 2 * Math.PI)).toFixed(1)}`).join('L') + 'z';
const times = (count, make) => Array.from({ length: count }, (_, i) => make(i));

const star = polar(times(10, (i) => [i / 10, i % 2 ? 20 : 39]));
const gear = polar(times(8, (i) => [[-0.3, 29], [-0.17, 39], [0.17, 39], [0.3, 29]].map(([t, r]) => [(i + t) / 8, r])).flat());
const person = dot(48, 29, 18) + solid('M19 82c0-17 11-26 29-26s29 9 29 26z');
const smallPerson = moved('translate(-6 5) scale(.88)', person);
const speaker = solid('M11 38h14l20-17v54L25 58H11z', 8);
const chevron = line('M37 20l28 28-28 28', 14);
const circular = line('M76 58A30 30 0 1 1 69 28') + solid('M81 14v25H56z');
const waves = line('M12 38c20-19 52-19 72 0M27 55c12-11 30-11 42 0', 10) + dot(48, 73, 9);
const sheet = cutout(box(12, 12, 72, 72, 18) + [[32, 32], [64, 32], [48, 48], [32, 64], [64, 64]].map(([x, y]) => circle(x, y, 7)).join(''));

const icons = {
  back: moved('rotate(180 48 48)', chevron),
  next: chevron,
  up: moved('rotate(-90 48 48)', chevron),
  down: moved('rotate(90 48 48)', chevron),
  close: line('M25 25l46 46M71 25L25 71', 15),
  check: line('M18 51l21 21 39-45', 15),
  plus: line('M48 19v58M19 48h58', 16),
  minus: line('M19 48h58', 16),
  menu: line('M18 24h60M18 48h60M18 72h60', 12),
  more: dot(48, 19, 9) + dot(48, 48, 9) + dot(48, 77, 9),
  play: solid('M30 19l47 29-47 29z', 12),
  pause: line('M33 24v48M63 24v48', 19),
  restart: circular,
  undo: line('M26 36h32a21 21 0 0 1 0 42H36') + solid('M32 17v38L11 36z'),
  swap: line('M16 31h50M80 65H30', 10) + solid('M64 15l19 16-19 16zM32 49L13 65l19 16z'),
  home: solid('M48 12L10 46h11v37h17V59h20v24h17V46h11z', 7),
  exit: line('M44 15H19v66h25M42 48h26', 10) + solid('M66 30l20 18-20 18z'),
  gear: solid(gear + circle(48, 48, 15)),
  sound: speaker + line('M60 36q9 12 0 24M73 24q19 24 0 48', 8),
  mute: speaker + line('M63 37l22 22M85 37L63 59', 9),
  music: line('M37 70V24l41-9v46', 9) + solid('M37 24l41-9v14l-41 9z') + dot(27, 71, 14) + dot(68, 62, 14),
  vibration: line(box(31, 13, 34, 70, 7), 9) + line('M16 32l-6 11 6 10-6 11M80 32l6 11-6 10 6 11', 6) + dot(48, 70, 4),
  bell: solid('M48 13c-17 0-24 13-24 28 0 16-5 20-10 27h68c-5-7-10-11-10-27 0-15-7-28-24-28z') + solid('M39 79a9 8 0 0 0 18 0z', 4),
  globe: line(circle(48, 48, 36), 8) + line('M48 12c-22 18-22 54 0 72 22-18 22-54 0-72M15 37h66M15 59h66', 6),
  speed: solid('M12 26l32 22-32 22zM52 26l32 22-32 22z', 9),
  person,
  'person-add': smallPerson + line('M76 26v26M63 39h26', 9),
  'person-remove': smallPerson + line('M64 39h24', 9),
  friends: moved('translate(-4 10) scale(.82)', person) + dot(69, 35, 12) + solid('M68 55c13-1 21 7 21 22H75c0-9-2-16-7-22z', 5),
  robot: cutout(box(16, 30, 64, 52, 15) + circle(35, 51, 7) + circle(61, 51, 7) + box(35, 66, 26, 7, 3)) +
    line('M48 18v14M8 50v14M88 50v14', 7) + dot(48, 14, 8),
  block: line(circle(48, 48, 33) + 'M25 25l46 46'),
  search: line(circle(41, 41, 25)) + line('M62 62l18 18', 15),
  edit: solid('M15 81l4-19 33-33 15 15-33 33zM62 19l7-7 15 15-7 7z'),
  trash: line('M17 25h62M39 14h18', 9) + cutout('M22 36h52l-4 43q-1 8-9 8H35q-8 0-9-8z' + box(36, 46, 7, 30, 3) + box(53, 46, 7, 30, 3)),
  copy: cutout(box(33, 30, 52, 58, 11)) + line('M18 62V24q0-10 10-10h32', 10),
  paste: line(box(20, 20, 56, 64, 9), 9) + solid(box(35, 10, 26, 16, 4)) + line('M37 49h22M37 65h14', 8),
  share: line('M70 22L25 48l45 26', 8) + dot(70, 22, 14) + dot(25, 48, 14) + dot(70, 74, 14),
  link: moved('rotate(-45 48 48)', line('M38 32H24a16 16 0 0 0 0 32h14M58 32h14a16 16 0 0 1 0 32H58M34 48h28', 10)),
  // The link pulled apart, with sparks where it broke.
  unlink: moved('rotate(-45 48 48)', line('M34 32H22a16 16 0 0 0 0 32h12M62 32h12a16 16 0 0 1 0 32H62', 10) +
    line('M43 24l-4-9M53 24l4-9M43 72l-4 9M53 72l4 9', 6)),
  send: solid('M14 16l71 32-71 32 8-25 28-7-28-7z'),
  mail: solid('M13 22h70L48 49zM11 35l37 28 37-28v40H11z'),
  chat: cutout('M26 13h44q18 0 18 18v22q0 18-18 18H46L27 86q-4 2-4-2V71Q8 69 8 53V31q0-18 18-18z' + circle(29, 42, 6) + circle(48, 42, 6) + circle(67, 42, 6)),
  smile: cutout(circle(48, 48, 40) + circle(34, 38, 6) + circle(62, 38, 6) + 'M28 54h40c-2 24-38 24-40 0z'),
  lock: line('M32 44V30a16 16 0 0 1 32 0v14', 10) + cutout(box(17, 41, 62, 46, 11) + box(43, 53, 10, 22, 5)),
  key: line(circle(31, 63, 16) + 'M43 51l35-35M69 26l12 12M57 38l8 8', 10),
  shield: cutout('M48 8q16 10 34 11c2 34-8 57-34 70C22 76 12 53 14 19q18-1 34-11zM29 48l15 15 25-27-7-7-18 20-8-8z'),
  info: cutout(circle(48, 48, 40) + circle(48, 29, 7) + box(42, 42, 12, 31, 6)),
  warning: cutout('M40 14q8-12 16 0l34 59q5 12-8 12H14Q1 85 6 73z' + box(43, 31, 10, 28, 5) + circle(48, 71, 6)),
  help: line('M30 32c0-24 37-24 37-1 0 15-19 14-19 29', 13) + dot(48, 81, 8),
  clock: line(circle(48, 48, 35) + 'M48 29v20l14 9', 9),
  calendar: cutout(box(12, 18, 72, 68, 12) + box(21, 39, 54, 38, 5)) + line('M31 11v12M65 11v12M37 58l8 8 15-16', 8),
  star: moved('translate(0 3)', solid(star, 8)),
  'star-outline': moved('translate(0 3)', line(star, 8)),
  heart: solid('M48 82C-14 42 26-3 48 30 70-3 110 42 48 82z'),
  crown: solid('M18 65l-7-39 22 17 15-26 15 26 22-17-7 39z') + line('M20 80h56', 9),
  trophy: solid('M28 14h40v24c0 28-40 28-40 0zM33 82q0-8 15-8t15 8z') + line('M48 58v16', 10) + line('M26 23H12q0 22 18 25M70 23h14q0 22-18 25', 7),
  chart: line('M21 78V54M48 78V19M75 78V39', 17),
  flag: line('M21 13v72', 9) + solid('M23 17c20-9 34 10 56 0v36c-22 10-36-9-56 0z'),
  shop: line('M9 17h12l11 46h42', 9) + solid('M25 28h60l-8 23H30z') + dot(37, 80, 8) + dot(69, 80, 8),
  bag: line('M35 30c0-23 26-23 26 0', 8) + cutout(box(14, 29, 68, 58, 14) + box(32, 52, 32, 9, 4)),
  gift: cutout(box(10, 32, 34, 17, 4) + box(52, 32, 34, 17, 4) + box(16, 54, 28, 33, 5) + box(52, 54, 28, 33, 5)) +
    line('M48 28C38 2 16 24 48 28 80 24 58 2 48 28', 7),
  video: cutout(box(8, 18, 80, 60, 15) + 'M39 33v30l26-15z'),
  eye: cutout('M5 48c20-38 66-38 86 0-20 38-66 38-86 0z' + circle(48, 48, 18) + circle(48, 48, 9)),
  download: line('M48 13v36M16 67v14h64V67', 10) + solid('M30 43h36L48 63z'),
  wifi: waves,
  'wifi-off': `<g opacity=".55">${waves}</g>` + line('M19 16l58 66', 9),
  wrench: line('M21 75l32-32', 17) + solid('M68 12a23 23 0 1 0 16 17L70 42l-13-3-3-13z', 4),
  dice: sheet,
  pawn: dot(48, 25, 17) + line('M35 45h26', 8) + solid('M41 47h14q1 18 16 27v10H25V74q15-9 16-27z'),
  board: cutout(box(12, 12, 33, 33, 8) + box(51, 51, 33, 33, 8)) + line(box(55, 16, 25, 25, 4) + box(16, 55, 25, 25, 4), 7),
  frame: line(box(13, 13, 70, 70, 14), 9) + moved('translate(23 22) scale(.52)', person),
  map: solid('M11 24l18-8v56l-18 8zM40 16l16 8v56l-16-8zM67 24l18-8v56l-18 8z', 5),
  phone: line(box(26, 10, 44, 76, 10), 9) + line('M42 73h12', 7),
  spinner: `<g opacity=".25">${line(circle(48, 48, 36), 13)}</g>` + line('M48 12a36 36 0 0 1 34 48', 13),
};

const folder = path.join(__dirname, '..', 'art', 'icons');
fs.mkdirSync(folder, { recursive: true });
for (const [name, shapes] of Object.entries(icons)) {
  fs.writeFileSync(path.join(folder, `${name}.svg`), '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">' +
    `<g fill="#fff" stroke="#fff" stroke-linecap="round" stroke-linejoin="round">${shapes}</g></svg>\n`);
}
