import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { call, logIn, serverFor } from './support.js';

const MAIN = fileURLToPath(new URL('../src/main.js', import.meta.url));

function stateFileFor(t) {
  const folder = mkdtempSync(join(tmpdir(), 'pexaro-server-'));
  t.after(() => rmSync(folder, { recursive: true }));
  return join(folder, 'state.json');
}

test('players and tokens outlive a killed server, and its file holds no credential', async (t) => {
  const stateFile = stateFileFor(t);
  const child = spawn(process.execPath, [MAIN, '--port', '0', '--state', stateFile]);
  t.after(() => child.kill());
  const [, url] = /^listening on (http:\/\/127\.0\.0\.1:\d+)\n$/.exec((await once(child.stdout, 'data'))[0]);
  const player = await logIn({ url }, 'secret-device');
  await player.ask('POST', 'rewards.claim_free');
  const { coin } = await player.balances();
  child.kill('SIGKILL');
  await once(child, 'exit');

  const stored = readFileSync(stateFile, 'utf8');
  for (const secret of ['secret-device', player.token, player.login.refresh_token.token])
    assert.ok(!stored.includes(secret));
  const server = await serverFor(t, { stateFile });
  const { id, stats } = (await call(server, 'GET', '/api/profile', { token: player.token })).body;
  assert.deepEqual([id, stats[0].coins], [player.id, coin]);
  assert.equal((await call(server, 'POST', '/api/rewards/free', { token: player.token })).status, 409);
});

test('a start that cannot work says why in one line and harms nothing', async (t) => {
  const damaged = stateFileFor(t);
  writeFileSync(damaged, '{"players":');
  const busyPort = new URL((await serverFor(t)).url).port;

  for (const options of [['--loud'], ['--speed', '0'], ['--port', busyPort], ['--port', '0', '--state', damaged]]) {
    const { status, stderr } = spawnSync(process.execPath, [MAIN, ...options], { encoding: 'utf8', timeout: 30000 });
    assert.equal(status, 1, options.join(' '));
    assert.match(stderr, /^local server: .+\n$/);
  }
  assert.equal(readFileSync(damaged, 'utf8'), '{"players":');
});
