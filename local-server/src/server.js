import { randomInt } from 'node:crypto';
import { EventEmitter, once } from 'node:events';
import { createServer } from 'node:http';
import express from 'express';
import { Players } from './accounts/players.js';
import { Tokens } from './accounts/tokens.js';
import { Random } from './core/random.js';
import { Sockets } from './core/sockets.js';
import { Store } from './core/store.js';
import { answerErrors, HttpError } from './core/http.js';
import { Wallet } from './economy/wallet.js';
import { attachGameplay } from './gameplay/index.js';
import { TestControls } from './testing/controls.js';

const HOST = '127.0.0.1';

/** Each feature adds its routes, sockets and test controls to the server it is given. */
const FEATURES = [attachGameplay];

/** Starts a server and resolves to it once it listens. Without a state file nothing outlives the process. */
export async function startServer({
  port = 8640,
  stateFile,
  seed = randomInt(2 ** 31),
  speed = 1,
  testControls = false,
} = {}) {
  const app = express().disable('etag');
  const http = createServer(app);
  const events = new EventEmitter();
  const store = new Store(stateFile);
  const players = new Players(store, new Random(seed), events);
  const tokens = new Tokens(store, players);
  const controls = new TestControls();
  const sockets = new Sockets(http, tokens, controls, events);

  const server = {
    options: { seed, speed },
    app,
    events,
    store,
    players,
    tokens,
    wallet: new Wallet(store),
    controls,
    sockets,
    get url() {
      return `http://${HOST}:${http.address().port}`;
    },
    async close() {
      events.emit('closing');
      http.close();
      http.closeAllConnections();
      await once(http, 'close');
      store.flush();
    },
  };

  app.use(express.urlencoded({ extended: false }), express.json({ limit: '10mb' }));
  if (testControls) controls.mount(app);
  for (const attach of FEATURES) attach(server);
  app.use(() => {
    throw new HttpError(404, 'Not found');
  }, answerErrors);

  http.listen(port, HOST);
  await once(http, 'listening');
  return server;
}
