import { randomInt } from 'node:crypto';
import { EventEmitter, once } from 'node:events';
import { createServer } from 'node:http';
import express from 'express';
import { attachLogin } from './accounts/login.js';
import { Players } from './accounts/players.js';
import { attachProfiles } from './accounts/profileRoutes.js';
import { Tokens } from './accounts/tokens.js';
import { answerErrors, HttpError, playerApi } from './core/http.js';
import { Random } from './core/random.js';
import { Sockets } from './core/sockets.js';
import { Store } from './core/store.js';
import { defaultSettings } from './documents/defaults.js';
import { attachDocuments } from './documents/routes.js';
import { attachInventory } from './economy/inventory.js';
import { attachRewards } from './economy/rewards.js';
import { attachShop } from './economy/shop.js';
import { Wallet } from './economy/wallet.js';
import { attachGameplay } from './gameplay/index.js';
import { attachFriends } from './social/friends.js';
import { attachLeaderboard } from './social/leaderboard.js';
import { TestControls } from './testing/controls.js';
import { attachPlayerControls } from './testing/playerControls.js';
import { attachBundles } from './tools/bundles.js';
import { attachPictures } from './tools/pictures.js';
import { attachShortLinks } from './tools/shortLinks.js';
import { attachTesterLogs } from './tools/testerLogs.js';

const HOST = '127.0.0.1';

/** Each feature adds its routes, sockets and test controls to the server it is given. */
const FEATURES = [
  attachDocuments,
  attachLogin,
  attachProfiles,
  attachInventory,
  attachShop,
  attachRewards,
  attachFriends,
  attachLeaderboard,
  attachGameplay,
  attachPictures,
  attachBundles,
  attachShortLinks,
  attachTesterLogs,
  attachPlayerControls,
];

/** Starts a server and resolves to it once it listens. Without a state file nothing outlives the process. */
export async function startServer({
  port = 8640,
  stateFile,
  seed = randomInt(2 ** 31),
  speed = 1,
  testControls = false,
} = {}) {
  const app = express().disable('etag').set('query parser', 'simple');
  const http = createServer(app);
  const events = new EventEmitter();
  const store = new Store(stateFile);
  const players = new Players(store, new Random(seed), events);
  const tokens = new Tokens(store, players);
  const controls = new TestControls();
  const sockets = new Sockets(http, tokens, controls, events);

  const server = {
    options: { seed, speed, testControls },
    settings: defaultSettings(),
    app,
    api: playerApi(app, tokens.required),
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
