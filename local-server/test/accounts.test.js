import assert from 'node:assert/strict';
import test from 'node:test';
import { fingerprint } from '../src/accounts/tokens.js';
import { call, control, logIn, serverFor, TestSocket } from './support.js';

const linked = ({ linkedAccounts }) => Object.fromEntries(linkedAccounts.map(({ source, linked }) => [source, linked]));

test('a device keeps its account, which is new once', async (t) => {
  const server = await serverFor(t);
  const [first, again, other] = [await logIn(server, 'a'), await logIn(server, 'a'), await logIn(server, 'b')];

  assert.deepEqual([first.login.is_new, again.login.is_new, other.login.is_new], [true, false, true]);
  assert.equal(again.id, first.id);
  assert.notEqual(other.id, first.id);
  assert.equal(first.login.user_profile.stats[0].mode, 'Classic');
  assert.deepEqual(linked(first.login.user_profile), { fb: false, google: false });
  assert.equal((await first.ask('POST', 'login.guest_login', { form: { device_id: '' } })).status, 400);
});

test('a refresh token can be used again, and only tokens of the right kind and age open doors', async (t) => {
  const server = await serverFor(t);
  const player = await logIn(server, 'a');
  const refresh = player.login.refresh_token.token;
  const exchange = (refresh_token) => player.ask('POST', 'login.refresh_token', { form: { refresh_token } });
  const statusWith = async (token) => (await player.ask('GET', 'player.profile', { token })).status;

  const renewed = (await exchange(refresh)).body.token;
  await control(server, 'tokens', { access: 0 });
  const expired = (await exchange(refresh)).body.token;

  assert.deepEqual([await statusWith(player.token), await statusWith(renewed)], [200, 200]);
  for (const token of [expired, refresh, 'constructor', '']) assert.equal(await statusWith(token), 401);
  assert.deepEqual((await exchange(player.token)).body, { message: 'Unauthorized', errors: ['Unauthorized'] });
  await assert.rejects(TestSocket.connect(server, 'presence', { access_token: expired }), /Unauthorized/);

  const fingerprints = (kind) => control(server, 'fingerprints', { kind });
  assert.deepEqual(await fingerprints('refresh'), [fingerprint(refresh)]);
  assert.deepEqual((await fingerprints('access')).sort(), [player.token, renewed].map(fingerprint).sort());
});

test('a profile takes a sensible name or avatar and nothing else', async (t) => {
  const player = await logIn(await serverFor(t), 'a');
  const change = async (form) => (await player.ask('PATCH', 'player.profile', { form })).status;

  assert.deepEqual([await change({ name: ' आशा & Co+ ' }), await change({ avatar: 'avatar-11' })], [200, 200]);
  for (const form of [{ name: ' ' }, { name: 'x'.repeat(25) }, { name: 'a\nb' }, { name: 'Ok', avatar: 'url' }]) {
    assert.equal(await change(form), 400);
  }
  const { name, avatar } = await player.get('player.profile');
  assert.deepEqual([name, avatar], ['आशा & Co+', 'avatar-11']);
});

test('other players are found by id, list and name, without what is private', async (t) => {
  const server = await serverFor(t);
  const [me, other] = [await logIn(server, 'a'), await logIn(server, 'b')];
  for (const { id } of [me, other]) await control(server, 'player', { id, name: 'Zed & #1' });
  const ids = (profiles) => profiles.map(({ id }) => id);

  const profile = await me.get('player.get_profile', other.id);
  assert.deepEqual([profile.name, profile.rewards, profile.inventory_items], ['Zed & #1', undefined, undefined]);
  assert.equal((await me.ask('GET', 'player.get_profile', { path: '__proto__' })).status, 404);
  assert.deepEqual(ids(await me.get('player.profile_list', `?ids=${other.id}&ids=7&ids=1002`)), [other.id, '1002']);
  assert.deepEqual(ids(await me.get('player.profile_list', '?ids=1002')), ['1002']);
  assert.deepEqual(ids(await me.get('player.profile_search', `?name=${encodeURIComponent('zed & #')}`)), [other.id]);
});

test('a social account is linked, synced, guarded against other players and unlinked', async (t) => {
  const server = await serverFor(t);
  const [owner, rival] = [await logIn(server, 'a'), await logIn(server, 'b')];
  const form = { token: 'test-asha' };
  const social = (player, action, path) => player.ask('POST', `login.account_${action}`, { path, form });

  assert.equal((await social(owner, 'link', 'fb')).body.name, owner.login.user_profile.name);
  assert.deepEqual(linked(await owner.get('player.profile')), { fb: true, google: false });
  assert.equal((await logIn(server, form, 'login.fb_login')).id, owner.id);
  assert.equal((await social(rival, 'link', 'fb')).status, 422);
  assert.equal((await social(rival, 'sync', 'fb?fields=name')).status, 403);

  const named = (await social(owner, 'sync', 'fb?fields=name')).body;
  assert.deepEqual([named.name, named.avatar], ['Asha Tester', owner.login.user_profile.avatar]);
  const pictured = (await social(owner, 'sync', 'fb?fields=avatar&fields=email')).body;
  assert.equal(pictured.avatar, 'url');
  assert.match((await call(server, 'GET', `/pictures/${pictured.avatar_urls.md}`)).text, /^<svg/);

  assert.equal((await social(owner, 'unlink', 'fb')).status, 200);
  const newcomer = await logIn(server, form, 'login.fb_login');
  assert.equal(newcomer.login.is_new, true);
  assert.equal((await social(newcomer, 'unlink', 'fb')).status, 409, 'the last way in stays');
});

test('deletion erases the player everywhere', async (t) => {
  const server = await serverFor(t);
  const [leaver, friend] = [await logIn(server, 'a'), await logIn(server, 'b')];
  await leaver.ask('POST', 'friends.friends_request', { path: friend.id });
  const socket = await TestSocket.connect(server, 'presence', { access_token: leaver.token });

  assert.equal((await leaver.ask('GET', 'login.account_delete')).text, 'true');

  await socket.closed;
  assert.equal((await leaver.ask('GET', 'player.profile')).status, 401);
  assert.deepEqual(await friend.get('friends.friends_requests', 'received'), []);
  const next = await logIn(server, 'a');
  assert.ok(next.login.is_new && ![leaver.id, friend.id].includes(next.id));
});
