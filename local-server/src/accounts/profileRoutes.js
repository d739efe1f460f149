import { HttpError, text, texts } from '../core/http.js';
import { AVATARS } from './players.js';
import { ownProfileOf, profileOf } from './profile.js';

const LONGEST_NAME = 24;
const MOST_SEARCH_RESULTS = 50;

/** Reading, changing and finding profiles. */
export function attachProfiles(server) {
  const { api, players, store } = server;
  const profiles = (list) => list.map((player) => profileOf(server, player));

  api.get('/profile', ({ player }) => ownProfileOf(server, player));

  api.patch('/profile', ({ player, body }) => {
    const name = body.name === undefined ? player.name : text(body.name).trim();
    const avatar = body.avatar ?? player.avatar;
    if (!name || [...name].length > LONGEST_NAME || /\p{Cc}/u.test(name)) {
      throw new HttpError(400, `A name is one line of 1 to ${LONGEST_NAME} characters`);
    }
    if (!AVATARS.includes(avatar) && !(avatar === 'url' && player.portrait)) throw new HttpError(400, 'No such avatar');
    Object.assign(player, { name, avatar });
    store.changed();
    return ownProfileOf(server, player);
  });

  api.get('/players/:id', ({ player, params }) =>
    params.id === player.id ? ownProfileOf(server, player) : profileOf(server, players.require(params.id)),
  );

  api.get('/players', ({ query }) => profiles(texts(query.ids).flatMap((id) => players.byId(id) ?? [])));

  api.get('/search', ({ player, query }) => {
    const wanted = text(query.name).trim().toLowerCase();
    if (!wanted) return [];
    const isFound = (other) => other.id === wanted || other.name.toLowerCase().includes(wanted);
    const isVisible = (other) => other !== player && other.relations[player.id] !== 'blocked';
    return profiles(players.all().filter(isVisible).filter(isFound).slice(0, MOST_SEARCH_RESULTS));
  });
}
