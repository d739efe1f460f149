import assert from 'node:assert/strict';
import test from 'node:test';
import { gzipSync } from 'node:zlib';
import { call, control, logIn, serverFor, TestSocket } from './support.js';

test('the remote values name a popup whose bundle has the promised checksum and template', async (t) => {
  const server = await serverFor(t, { testControls: false });
  const [{ assetBundle }] = JSON.parse((await call(server, 'GET', '/remote-values')).body.game_popups);

  const { text, body } = await call(server, 'GET', assetBundle.bundleUrl);

  // A gzip stream ends with the CRC-32 and the length of its content.
  const zipped = gzipSync(text);
  assert.equal(assetBundle.bundleCrcNumber, zipped.readUInt32LE(zipped.length - 8));
  assert.equal(body.templates[0].name, assetBundle.bundleName);
  assert.equal((await call(server, 'POST', '/test/accounts')).status, 404, 'no test controls unless asked for');
});

test('a web link is shortened and resolved', async (t) => {
  const server = await serverFor(t);
  const shorten = (link) => call(server, 'POST', '/links', { form: { link } });
  const link = `${server.url}/play?roomname=881&gamename=Ludo`;

  assert.deepEqual((await call(server, 'GET', (await shorten(link)).body.shortLink)).body, { link });
  assert.equal((await shorten('file:///etc/passwd')).status, 400);
  assert.equal((await call(server, 'GET', '/l/constructor')).status, 404);
});

test("a tester's records are gathered under their session", async (t) => {
  const server = await serverFor(t);
  const id = 'a/b_17.5_device';
  const post = (path, name, json) => call(server, 'POST', `/tester/api/${path}/${encodeURIComponent(name)}`, { json });

  await post('session', 'a/b', { app_sessionId: id });
  for (const log_message of ['one', 'two']) await post('logs', id, { logs: [{ log_message }] });

  const [{ tester, logs }] = (await call(server, 'GET', '/tester')).body;
  assert.deepEqual([tester, logs], ['a/b', [{ log_message: 'one' }, { log_message: 'two' }]]);
});

test('test controls spoil just the next reply, change documents and record requests without secrets', async (t) => {
  const server = await serverFor(t);
  const time = () => call(server, 'GET', '/time');
  const spoiled = (fault) => control(server, 'fail', { route: '/time', ...fault }).then(time);

  assert.equal((await spoiled({ status: 503 })).status, 503);
  assert.equal((await spoiled({ how: 'garble' })).body, undefined);
  assert.equal((await spoiled({ how: 'empty' })).text, '');
  await assert.rejects(spoiled({ how: 'drop' }));
  assert.match((await spoiled({ how: 'cut' })).text, /^\d{5}$/);
  const shop = (fault) =>
    control(server, 'fail', { route: '/store/products', ...fault }).then(() => call(server, 'GET', '/store/products'));
  assert.equal(typeof (await shop({ how: 'typed' })).body[0].price, 'string');
  assert.equal((await shop({ how: 'nested' })).text.length, 200000);
  assert.ok(Math.abs((await time()).body - Date.now() / 1000) < 60);

  await control(server, 'ad-rule', { offline: { start: { show: true } } });
  const { offline } = JSON.parse((await call(server, 'GET', '/remote-values')).body.ad_rule);
  assert.deepEqual([offline.start.show, offline.inGameBanner.show], [true, false]);

  await logIn(server, 'secret-device');
  const [{ body }] = await control(server, 'received', { path: '/api/login/guest' });
  assert.deepEqual(body, { country: 'in', device_id: '*' });
});

test('a held request is carried out only when it is let through, or after its time', async (t) => {
  const server = await serverFor(t);
  await control(server, 'fail', { route: '/time', how: 'hold', times: 2 });
  let answered = 0;
  const first = call(server, 'GET', '/time').then((reply) => ++answered && reply);
  const second = call(server, 'GET', '/time').then((reply) => ++answered && reply);
  while ((await control(server, 'held')).length < 2) await new Promise((resolve) => setTimeout(resolve, 10));
  assert.equal(answered, 0);

  assert.deepEqual(await control(server, 'release', { route: '/time' }), { released: 2 });
  assert.deepEqual([(await first).status, (await second).status], [200, 200]);
  assert.deepEqual(await control(server, 'release'), { released: 0 });

  await control(server, 'fail', { route: '/time', how: 'hold', ms: 50 });
  assert.equal((await call(server, 'GET', '/time')).status, 200);
});

test('test controls silence and drop a socket', async (t) => {
  const server = await serverFor(t);
  const socket = await TestSocket.connect(server, 'presence', { access_token: (await logIn(server, 'a')).token });

  await control(server, 'silence', { socket: 'presence' });
  await control(server, 'push', { event: 'news', data: 'lost' });
  await control(server, 'silence', { on: false });
  await control(server, 'push', { event: 'news', data: 'heard' });
  assert.equal(await socket.next('news'), 'heard');

  await control(server, 'drop', { socket: 'presence' });
  await socket.closed;
});

test('a muted server still hears its socket but answers nothing until the mute ends', async (t) => {
  const server = await serverFor(t);
  const socket = await TestSocket.connect(server, 'gameplay', { token: (await logIn(server, 'a')).token });
  await socket.next('bet_constant');

  await control(server, 'mute', { socket: 'gameplay' });
  socket.emit('ping', { time: 1 });
  const heard = async () => (await control(server, 'received', { event: 'ping' })).length > 0;
  while (!(await heard())) await new Promise((resolve) => setTimeout(resolve, 10));
  await control(server, 'mute', { on: false });
  socket.emit('ping', { time: 2 });
  assert.deepEqual(await socket.next('pong'), { time: 2 });
  assert.deepEqual(socket.inbox, [], 'the first pong was never sent');
});
