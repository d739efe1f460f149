import assert from 'node:assert/strict';
import test from 'node:test';
import { control, logIn, serverFor, TestSocket } from './support.js';

const LISTS = {
  normal: 'friends.friends',
  favorite: 'friends.friends',
  sent: 'friends.friends_requests',
  received: 'friends.friends_requests',
  blocked: 'friends.friends_requests',
};

async function connected(server, device) {
  const player = await logIn(server, device);
  return { ...player, socket: await TestSocket.connect(server, 'presence', { access_token: player.token }) };
}

async function act(player, action, { id }) {
  const [method, name, path] = {
    send: ['POST', 'friends_request', id],
    remove: ['DELETE', 'delete_friend', id],
    fav: ['PATCH', 'add_fav_friend', `${id}/fav`],
    unfav: ['PATCH', 'add_fav_friend', `${id}/unfav`],
  }[action] ?? ['PATCH', 'pending_friend_request', `${id}/${action}`];
  return (await player.ask(method, `friends.${name}`, { path, form: { id } })).status;
}

/** The names of the player's lists that are not empty. */
async function listsOf(player) {
  const names = [];
  for (const [name, suffix] of Object.entries(LISTS)) {
    if ((await player.get(suffix, name)).length > 0) names.push(name);
  }
  return names.join();
}

test("each friend action changes both players' lists and is pushed, or is refused", async (t) => {
  const server = await serverFor(t);
  const [ann, bob] = [await connected(server, 'a'), await connected(server, 'b')];
  const steps = [
    // actor, action, status, Ann's lists, Bob's lists, push
    [ann, 'accept', 409, '', ''],
    [ann, 'send', 200, 'sent', 'received', 'se_friend_received'],
    [ann, 'accept', 409, 'sent', 'received'],
    [ann, 'cancel', 200, '', '', 'se_friend_request_cancelled'],
    [ann, 'send', 200, 'sent', 'received', 'se_friend_received'],
    [bob, 'reject', 200, '', '', 'se_friend_rejected'],
    [bob, 'fav', 409, '', ''],
    [bob, 'send', 200, 'received', 'sent', 'se_friend_received'],
    [ann, 'accept', 200, 'normal', 'normal', 'se_friend_accepted'],
    [ann, 'send', 409, 'normal', 'normal'],
    [ann, 'fav', 200, 'favorite', 'normal'],
    [ann, 'unfav', 200, 'normal', 'normal'],
    [bob, 'remove', 200, '', '', 'se_friend_removed'],
    [bob, 'send', 200, 'received', 'sent', 'se_friend_received'],
    [ann, 'block', 200, 'blocked', '', 'se_friend_blocked'],
    [bob, 'send', 409, 'blocked', ''],
    [bob, 'block', 200, 'blocked', 'blocked', 'se_friend_blocked'],
    [ann, 'unblock', 200, '', 'blocked'],
  ];
  for (const [actor, action, status, annLists, bobLists, push] of steps) {
    const other = actor === ann ? bob : ann;
    const outcome = [action, await act(actor, action, other), await listsOf(ann), await listsOf(bob)];
    assert.deepEqual(outcome, [action, status, annLists, bobLists]);
    if (push) assert.equal((await other.socket.next(push)).id, Number(actor.id));
  }
  assert.deepEqual([await act(ann, 'send', ann), await act(ann, 'send', { id: '7' })], [409, 404]);
});

test('friends, and only friends, see each other come, play, invite and go', async (t) => {
  const server = await serverFor(t);
  const [ann, stranger] = [await connected(server, 'a'), await connected(server, 'c')];
  const absentBob = await logIn(server, 'b');
  await act(ann, 'send', absentBob);
  await act(absentBob, 'accept', ann);
  const [annId, bobId, strangerId] = [ann, absentBob, stranger].map(({ id }) => Number(id));
  const nextUpdate = async () => {
    const { profile, presence } = await ann.socket.next('se_presence_updated');
    return [profile.id, presence];
  };
  const askForBob = ({ socket }) => {
    socket.emit('ce_presence_list', { user_ids: [bobId] });
    return socket.next('se_presence_list');
  };

  const bob = await connected(server, 'b');
  assert.deepEqual(await nextUpdate(), [bobId, 1]);

  for (const event of ['ce_presence_set_status', 'ce_presence_list', 'ce_invite_request']) bob.socket.emit(event, null);
  bob.socket.emit('ce_presence_set_status', { presence: 9, notify_ids: [annId] });
  bob.socket.emit('ce_presence_set_status', { presence: 3, notify_ids: [annId, strangerId] });
  assert.deepEqual(await nextUpdate(), [bobId, 3]);
  assert.deepEqual(await askForBob(ann), [{ user_id: bobId, status: [3] }]);
  assert.equal((await ann.get('friends.friends', 'normal'))[0].presenceStatus, 3);

  for (const user_id of [strangerId, annId])
    bob.socket.emit('ce_invite_request', { user_id, room_name: '42', gameName: 4 });
  const { profile, ...room } = await ann.socket.next('se_invite_requested');
  assert.deepEqual([profile.id, room], [bobId, { room_name: '42', gameName: 4 }]);
  assert.deepEqual(await askForBob(stranger), [{ user_id: bobId, status: [0] }]);
  assert.deepEqual(stranger.socket.inbox, []);

  await bob.socket.close();
  assert.deepEqual(await nextUpdate(), [bobId, 0]);
});

test('Friendly Fern accepts by herself', async (t) => {
  const player = await connected(await serverFor(t, { speed: 100 }), 'a');
  const [fern] = await player.get('player.profile_search', '?name=fern');

  await act(player, 'send', fern);

  assert.equal((await player.socket.next('se_friend_accepted')).name, 'Friendly Fern');
  assert.deepEqual(await player.get('friends.friends', 'ids'), [Number(fern.id)]);
});

test('the leaderboard is sorted and knows the rank of a player beyond its last row', async (t) => {
  const server = await serverFor(t);
  const player = await logIn(server, 'a');
  const board = (stat) => player.ask('POST', 'leaderboard', { form: { stat, mode: 'all' } });
  await control(server, 'crowd', { count: 50 });
  await control(server, 'player', { id: player.id, stats: { coins_max_won: 99999 } });

  const { profiles, rank } = (await board('xp')).body;
  const values = profiles.map((row) => row.leaderboard_value);
  assert.deepEqual([profiles.length, rank], [100, 111]);
  assert.deepEqual(
    values,
    profiles.map(({ stats }) => stats[0].xp).sort((a, b) => b - a),
  );
  assert.equal((await board('conis_max_won')).body.rank, 1);
  assert.equal((await board('constructor')).status, 400);
});
