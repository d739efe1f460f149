import { createHash } from 'node:crypto';
import { HttpError, text } from '../core/http.js';

const LONGEST_LINK = 2000;

/** The link shortener. A code follows from its link, so asking again makes no new entry. */
export function attachShortLinks(server) {
  const { app, store } = server;
  const links = store.table('shortLinks');

  app.post('/links', ({ body }, response) => {
    const link = text(body.link);
    if (!/^https?:\/\/\S+$/.test(link) || link.length > LONGEST_LINK) throw new HttpError(400, 'Not a web link');
    const code = createHash('sha256').update(link).digest('hex').slice(0, 10);
    links[code] = link;
    store.changed();
    response.json({ shortLink: `${server.url}/l/${code}` });
  });

  app.get('/l/:code', ({ params }, response) => {
    if (!links[params.code]) throw new HttpError(404, 'No such link');
    response.json({ link: links[params.code] });
  });
}
