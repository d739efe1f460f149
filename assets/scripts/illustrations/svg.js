// A small vocabulary for drawing in SVG Tiny, the subset that Qt Svg renders. Shapes are strings or nested arrays of them.
'use strict';

const fs = require('fs');
const { dirname, join } = require('path');

const INK = '#35204f';
const WHITE = '#ffffff';

const flatten = (children) => children.flat(Infinity).filter(Boolean).join('\n');
const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));
const polar = (radius, degrees) => [Math.cos, Math.sin].map((part) => radius * part((degrees * Math.PI) / 180));

function element(name, attributes, children) {
  const text = Object.entries(attributes)
    .map(([key, value]) => ` ${key}="${value}"`)
    .join('')
    .replace(/-?\d+\.\d{3,}(e-\d+)?/g, (number) => Number(Number(number).toFixed(2)));
  return children ? `<${name}${text}>\n${flatten(children)}\n</${name}>` : `<${name}${text}/>`;
}

function mix(from, to, amount) {
  const channel = (colour, index) => parseInt(colour.substr(1 + 2 * index, 2), 16);
  const mixed = times(3, (index) => Math.round(channel(from, index) * (1 - amount) + channel(to, index) * amount));
  return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

// Warm lights and plum shadows keep colours lively where white and black would grey them.
const light = (colour, amount = 0.3) => mix(colour, '#fffdf0', amount);
const dark = (colour, amount = 0.3) => mix(colour, '#4a1040', amount);

// A gradient is written in place as {{definition}}; save() hoists it into the file's defs.
function gradient(name, geometry, stops) {
  const children = stops.map((stop, index) => {
    const [colour, opacity = 1] = [stop].flat();
    return element('stop', { offset: index / (stops.length - 1), 'stop-color': colour, 'stop-opacity': opacity });
  });
  return `{{${element(name, { id: '?', ...geometry }, children).replaceAll('\n', '')}}}`;
}

const vertical = (...stops) => gradient('linearGradient', { x1: 0, y1: 0, x2: 0, y2: 1 }, stops);
const radial = (...stops) => gradient('radialGradient', { cx: 0.5, cy: 0.5, r: 0.5 }, stops);
const shaded = (colour) => vertical(light(colour, 0.28), colour, dark(colour, 0.13));
const stroke = (colour, width) => ({ stroke: colour, 'stroke-width': width });

const path = (d, fill, more) => element('path', { d, fill, ...more });
const circle = (cx, cy, r, fill, more) => element('circle', { cx, cy, r, fill, ...more });
const ellipse = (cx, cy, rx, ry, fill, more) => element('ellipse', { cx, cy, rx, ry, fill, ...more });
const rect = (x, y, width, height, rx, fill, more) => element('rect', { x, y, width, height, rx, fill, ...more });
const line = (d, colour, width, more) => path(d, 'none', { ...stroke(colour, width), ...more });

const transformed = (transform, children) => element('g', { transform }, children);
const at = (x, y, ...children) => transformed(`translate(${x} ${y})`, children);
const scaled = (factor, ...children) => transformed(`scale(${[factor].flat().join(' ')})`, children);
const turned = (degrees, ...children) => transformed(`rotate(${degrees})`, children);
const placed = (x, y, factor, ...children) => transformed(`translate(${x} ${y}) scale(${factor})`, children);
const mirrored = (...children) => [children, scaled([-1, 1], children)];
const around = (count, ...children) => times(count, (index) => turned((360 * index) / count, children));

/** The same shapes as moulded plastic: lit from above and outlined in their own shadow colour. */
function moulded(outline) {
  const mould =
    (shape) =>
    (...values) => {
      const colour = values.pop();
      return shape(...values, shaded(colour), stroke(dark(colour, 0.55), outline));
    };
  return {
    path: mould(path),
    circle: mould(circle),
    ellipse: mould(ellipse),
    rect: mould(rect),
    tube: (d, width, colour) => [line(d, dark(colour, 0.55), width + 2 * outline), line(d, colour, width)],
  };
}

const polyline = (points) => `M${points.map((point) => point.join(' ')).join('L')}`;
const polygon = (points) => `${polyline(points)}Z`;
const star = (outer, inner, tips = 5) =>
  polygon(times(2 * tips, (index) => polar(index % 2 ? inner : outer, (180 * index) / tips - 90)));
const scallop = (radius, lobes, bulge) =>
  `M${radius} 0${times(lobes, (index) => `A${bulge} ${bulge} 0 0 1 ${polar(radius, (360 * (index + 1)) / lobes).join(' ')}`).join('')}Z`;
const sparkle = (x, y, size, colour = WHITE) =>
  placed(x, y, size / 10, path('M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z', colour));
const gloss = (d, width) => line(d, WHITE, width, { opacity: 0.6 });
const shadow = (x, y, rx, ry) => ellipse(x, y, rx, ry, radial([INK, 0.34], [INK, 0.26], [INK, 0]));
const glow = (x, y, radius, colour) => circle(x, y, radius, radial([colour, 0.85], [colour, 0.45], [colour, 0]));

/** Writes assets/art/<name>.svg. */
function save(name, width, height, ...children) {
  const gradients = new Map();
  const body = flatten(children).replace(/\{\{(.*?)\}\}/g, (_, definition) => {
    if (!gradients.has(definition)) gradients.set(definition, `g${gradients.size}`);
    return `url(#${gradients.get(definition)})`;
  });
  const root = { xmlns: 'http://www.w3.org/2000/svg', version: '1.2', baseProfile: 'tiny', width, height };
  const text = element('svg', { ...root, viewBox: `0 0 ${width} ${height}` }, [
    element(
      'defs',
      {},
      [...gradients].map(([definition, id]) => definition.replace('?', id)),
    ),
    element('g', { 'stroke-linecap': 'round', 'stroke-linejoin': 'round' }, [body]),
  ]);
  const file = join(__dirname, '../../art', `${name}.svg`);
  fs.mkdirSync(dirname(file), { recursive: true });
  fs.writeFileSync(file, `${text}\n`);
}

/** Writes a 256 x 256 picture that was drawn around the origin. */
const saveIcon = (name, ...children) => save(name, 256, 256, at(128, 128, children));

module.exports = {
  INK,
  WHITE,
  times,
  polar,
  mix,
  light,
  dark,
  vertical,
  radial,
  shaded,
  stroke,
  path,
  circle,
  ellipse,
  rect,
  line,
  transformed,
  at,
  scaled,
  turned,
  placed,
  mirrored,
  around,
  moulded,
  polyline,
  polygon,
  star,
  scallop,
  sparkle,
  gloss,
  shadow,
  glow,
  save,
  saveIcon,
};
