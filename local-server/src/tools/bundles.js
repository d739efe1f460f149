import { createHash } from 'node:crypto';
import { HttpError } from '../core/http.js';
import { readArt, samplePicture } from './pictures.js';

export const POPUP_BUNDLE = 'daily-gifts';

const SCENE_OBJECTS = 0;

/** A template with a picture above a heading and a few lines. README.md describes the format. */
function card(name, picture, heading, lines) {
  const label = (y, height, size, color, text) => ({ type: 'text', x: 60, y, width: 740, height, text, size, color });
  const data = Buffer.from(picture).toString('base64');
  return {
    name,
    width: 860,
    height: 980,
    background: '#5a3fc0',
    elements: [
      { type: 'picture', x: 190, y: 70, width: 480, height: 480, data },
      label(580, 120, 84, '#ffd84d', heading),
      label(710, 210, 48, '#ffffff', lines),
    ],
  };
}

const TEMPLATES = [
  card(
    POPUP_BUNDLE,
    readArt('shop/gift'),
    'A gift every day',
    'Coins and gems are waiting in your daily rewards. Day 7 is the big one!',
  ),
  card('pcsceneapreview', samplePicture('blue'), 'Sample A', 'A bundle for the download test'),
  card('pcscenebpreview', samplePicture('green'), 'Sample B', 'A bundle for the download test'),
  card('pcscenecpreview', samplePicture('red'), 'Sample C', 'A bundle for the download test'),
];

/** Name to bytes. Each bundle holds one template, which carries the bundle's name. */
const BUNDLES = new Map(
  TEMPLATES.map((template) => [template.name, Buffer.from(JSON.stringify({ templates: [template], scenes: [] }))]),
);

export function attachBundles(server) {
  server.app.get('/bundles', (_, response) =>
    response.json([...BUNDLES.keys()].map((name) => bundleRecord(server, name))),
  );
  server.app.get('/bundles/:name', ({ params }, response) => {
    if (!BUNDLES.has(params.name)) throw new HttpError(404, 'No such bundle');
    response.type('json').send(BUNDLES.get(params.name));
  });
}

/** The record by which the app finds, checks and caches a bundle. */
export function bundleRecord(server, name) {
  const bytes = BUNDLES.get(name);
  return {
    bundleHashNo: createHash('sha256').update(bytes).digest('hex').slice(0, 32),
    bundleCrcNumber: crc32(bytes),
    bundleUrl: `${server.url}/bundles/${name}`,
    bundleName: name,
    assetBundleType: SCENE_OBJECTS,
  };
}

/** An item's template is built into the app, which only asks whether the item has this record. */
export function builtInBundleRecord(name) {
  return {
    bundleHashNo: '0'.repeat(32),
    bundleCrcNumber: 0,
    bundleUrl: '',
    bundleName: name,
    assetBundleType: SCENE_OBJECTS,
  };
}

// Node 18 has no zlib.crc32.
function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit += 1) crc = (crc >>> 1) ^ (crc & 1 ? 0xedb88320 : 0);
  }
  return ~crc >>> 0;
}
