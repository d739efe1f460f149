import { HttpError, text, texts } from '../core/http.js';
import { avatarUrls, ownProfileOf, SOCIAL_SOURCES } from './profile.js';
import { fingerprint } from './tokens.js';

/** Logging in, tying social accounts to a player, and deleting the player. */
export function attachLogin(server) {
  const { app, api, players, tokens, store } = server;
  const ownerOf = (source, key) => players.all().find(({ logins }) => logins[source] === key);

  function logIn(source, credential, { country }, newcomer = {}) {
    const key = keyOf(credential);
    const known = ownerOf(source, key);
    const player = known ?? Object.assign(players.create(), newcomer, { logins: { [source]: key } });
    if (/^[a-z]{2}$/.test(text(country))) player.country = country;
    return {
      access_token: tokens.issue(player, 'access'),
      refresh_token: tokens.issue(player, 'refresh'),
      user_profile: ownProfileOf(server, player),
      is_new: !known,
    };
  }

  app.post('/api/login/guest', ({ body }, response) => response.json(logIn('device', body.device_id, body)));

  app.post('/api/login/refresh', ({ body }, response) => {
    const player = tokens.playerOf(body.refresh_token, 'refresh');
    if (!player) throw new HttpError(401, 'Unauthorized');
    response.json(tokens.issue(player, 'access'));
  });

  api.get('/account/delete', ({ player }) => {
    tokens.revoke((grant) => grant.player === player.id);
    players.erase(player);
    return true;
  });

  for (const source of SOCIAL_SOURCES) {
    app.post(`/api/login/${source}`, ({ body }, response) => {
      const { name, avatar, email } = socialFields(source, text(body.token));
      response.json(logIn(source, body.token, body, { ...name, ...avatar, ...email }));
    });

    api.post(`/account/link/${source}`, ({ player, body }) => {
      const key = keyOf(body.token);
      if ((ownerOf(source, key) ?? player) !== player) throw new HttpError(422, 'Another player owns this account');
      if ((player.logins[source] ?? key) !== key) throw new HttpError(409, 'Unlink the current account first');
      player.logins[source] = key;
      store.changed();
      return accountRecord(player);
    });

    api.post(`/account/unlink/${source}`, ({ player }) => {
      if (Object.keys(player.logins).every((login) => login === source)) {
        throw new HttpError(409, 'This is the only way into the account');
      }
      delete player.logins[source];
      store.changed();
      return { message: 'Account unlinked', errors: [] };
    });

    api.post(`/account/sync/${source}`, ({ player, body, query }) => {
      if (player.logins[source] !== keyOf(body.token)) throw new HttpError(403, 'This account is not linked');
      for (const [field, values] of Object.entries(socialFields(source, body.token))) {
        if (texts(query.fields).includes(field)) Object.assign(player, values);
      }
      store.changed();
      return accountRecord(player);
    });
  }
}

function keyOf(credential) {
  if (!text(credential)) throw new HttpError(400, 'A device id or token is required');
  return fingerprint(credential);
}

/** What a social network would tell about an account, by field. Here the token's last word names the person. */
function socialFields(source, token) {
  const word = (token.match(/[a-z]+/gi)?.at(-1) ?? 'anon').slice(0, 16).toLowerCase();
  return {
    name: { name: `${word[0].toUpperCase()}${word.slice(1)} Tester` },
    avatar: { avatar: 'url', portrait: `portraits/${word}-${source}.svg` },
    email: { email: `${word}@${source}.test` },
  };
}

function accountRecord(player) {
  const { id, name, email, avatar } = player;
  return { id, name, email, avatar, avatar_urls: avatarUrls(player) };
}
