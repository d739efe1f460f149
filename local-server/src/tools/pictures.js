import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import express from 'express';
import { HttpError } from '../core/http.js';

const ART_FOLDER = fileURLToPath(new URL('../../../assets/art/', import.meta.url));
const SVG = 'image/svg+xml';

const SAMPLE_COLOURS = { ink: '#3b3557', blue: '#2f8fe8', green: '#3dbb61', red: '#ee4d55' };

/** The game's own art, the portraits of the test social accounts, and samples for the download test. */
export function attachPictures({ app }) {
  app.use('/pictures/art', express.static(ART_FOLDER, { etag: false, lastModified: false }));
  app.get('/pictures/portraits/:name.svg', ({ params }, response) => response.type(SVG).send(portrait(params.name)));
  app.get('/pictures/samples/:colour.svg', ({ params }, response) => {
    if (!Object.hasOwn(SAMPLE_COLOURS, params.colour)) throw new HttpError(404, 'No such picture');
    response.type(SVG).send(samplePicture(params.colour));
  });
}

/** The app's picture record for a file under assets/art, named without its extension. */
export function imageRecord(server, art) {
  const path = `art/${art}.svg`;
  return { path, mimetype: SVG, file_url: `${server.url}/pictures/${path}` };
}

export function readArt(art) {
  return readFileSync(`${ART_FOLDER}${art}.svg`);
}

/** A die face on a coloured ground. */
export function samplePicture(colour) {
  const ground = SAMPLE_COLOURS[colour];
  const pips = [88, 128, 168].map((at) => `<circle cx="${at}" cy="${at}" r="16" fill="${ground}"/>`);
  return svg(`<rect width="256" height="256" rx="32" fill="${ground}"/>
    <rect x="48" y="48" width="160" height="160" rx="32" fill="#ffffff"/>${pips.join('')}`);
}

function svg(content) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">${content}</svg>`;
}

/** A smiling bust whose colours follow from the name. */
function portrait(name) {
  const [first, second, third] = createHash('sha256').update(name).digest();
  const choose = (byte, colours) => colours[byte % colours.length];
  const ground = choose(first, ['#ffd36b', '#8fdcff', '#b7ec8f', '#ffb3cf', '#cdb8ff']);
  const shirt = choose(second, Object.values(SAMPLE_COLOURS));
  const skin = choose(third, ['#ffd9b3', '#e8b184', '#c58352', '#94603a']);
  return svg(`<rect width="256" height="256" fill="${ground}"/>
    <path d="M36 256c0-104 184-104 184 0z" fill="${shirt}"/>
    <circle cx="128" cy="114" r="64" fill="${skin}"/>
    <path d="M62 116c-10-100 142-100 132 0c-8-22-18-32-30-40c-26 16-78 8-102 40z" fill="#40302a"/>
    <circle cx="104" cy="120" r="7" fill="#40302a"/><circle cx="152" cy="120" r="7" fill="#40302a"/>
    <path d="M106 144q22 20 44 0" fill="none" stroke="#40302a" stroke-width="6" stroke-linecap="round"/>`);
}
