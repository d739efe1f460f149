import { FRIENDLY_ID } from '../accounts/players.js';
import { profileOf } from '../accounts/profile.js';
import { HttpError } from '../core/http.js';
import { isFriend, Presence } from './presence.js';

/** The app's number for each relation. */
const FRIEND_TYPES = { sent: 1, received: 2, blocked: 3, normal: 4, favorite: 5 };

const NONE = 'none';
const FRIENDS = ['normal', 'favorite'];

/** The relations from which an action is allowed, what the two become (unchanged if not named), and the push. */
const ACTIONS = {
  send: { from: [NONE, 'sent'], mine: 'sent', theirs: 'received', push: 'se_friend_received' },
  accept: { from: ['received'], mine: 'normal', theirs: 'normal', push: 'se_friend_accepted' },
  reject: { from: ['received'], mine: NONE, theirs: NONE, push: 'se_friend_rejected' },
  cancel: { from: ['sent'], mine: NONE, theirs: NONE, push: 'se_friend_request_cancelled' },
  remove: { from: FRIENDS, mine: NONE, theirs: NONE, push: 'se_friend_removed' },
  block: { from: [NONE, 'sent', 'received', ...FRIENDS], mine: 'blocked', theirs: NONE, push: 'se_friend_blocked' },
  unblock: { from: ['blocked'], mine: NONE },
  fav: { from: FRIENDS, mine: 'favorite' },
  unfav: { from: FRIENDS, mine: 'normal' },
};

/** Long enough for the app to have listed its request as sent. */
const FRIENDLY_DELAY_MS = 2000;

/** Friend lists and friend actions, each of which is pushed to the other player. */
export function attachFriends(server) {
  const { api, players, store, events, controls } = server;
  const presence = new Presence(server.sockets);
  const friendly = players.byId(FRIENDLY_ID);
  const timers = new Set();

  function act(player, name, other) {
    const { from, mine, theirs, push } = ACTIONS[name];
    const isBlocked = other.relations[player.id] === 'blocked';
    if (other === player || !from.includes(player.relations[other.id] ?? NONE) || (isBlocked && name === 'send')) {
      throw new HttpError(409, `Cannot ${name} now`);
    }
    relate(player, other, mine);
    if (theirs && !isBlocked) relate(other, player, theirs);
    if (push) presence.push(other, push, player);
    store.changed();
    if (name === 'send' && other === friendly) acceptSoon(player);
    return { message: 'Done' };
  }

  function acceptSoon(player) {
    const timer = setTimeout(() => {
      timers.delete(timer);
      if (friendly.relations[player.id] === 'received') act(friendly, 'accept', player);
    }, FRIENDLY_DELAY_MS / server.options.speed);
    timers.add(timer);
  }

  function list(player, relation) {
    const ids = Object.keys(player.relations).filter((id) => player.relations[id] === relation);
    return ids.map((id) => ({
      presenceStatus: presence.statusFor(player, id),
      profile: profileOf(server, players.byId(id)),
      roomId: '',
      FriendType: FRIEND_TYPES[relation],
    }));
  }

  const acting =
    (name) =>
    ({ player, params }) =>
      act(player, name, players.require(params.id));

  api.get('/friends/ids', ({ player }) =>
    Object.keys(player.relations)
      .map(Number)
      .filter((id) => isFriend(player, id)),
  );
  for (const relation of Object.keys(FRIEND_TYPES)) {
    api.get(`/${FRIENDS.includes(relation) ? 'friends' : 'requests'}/${relation}`, ({ player }) =>
      list(player, relation),
    );
  }
  api.post('/requests/:id', acting('send'));
  api.delete('/friends/:id', acting('remove'));
  for (const name of ['accept', 'reject', 'cancel', 'block', 'unblock'])
    api.patch(`/requests/:id/${name}`, acting(name));
  for (const name of ['fav', 'unfav']) api.patch(`/friends/:id/${name}`, acting(name));

  controls.add('friend-action', ({ player, action, other }) => {
    if (!Object.hasOwn(ACTIONS, action)) throw new HttpError(400, 'No such action');
    return act(players.require(player), action, players.require(other));
  });

  // Requests that were still open when the server last stopped.
  for (const id of Object.keys(friendly.relations)) acceptSoon(players.byId(id));

  events.on('closing', () => timers.forEach(clearTimeout));
  events.on('playerErased', (erased) => {
    for (const other of players.all().filter(({ relations }) => erased.id in relations)) {
      relate(other, erased, NONE);
      presence.push(other, 'se_friend_removed', erased);
    }
  });
}

/** Sets what `other` is to `player`. */
export function relate(player, other, relation) {
  if (relation === NONE) delete player.relations[other.id];
  else player.relations[other.id] = relation;
}
