import { once } from 'node:events';
import WebSocket from 'ws';
import { startServer } from '../src/server.js';

/** A server with test controls on a free port, closed when the test ends. */
export async function serverFor(test, options = {}) {
  const server = await startServer({ port: 0, seed: 1, testControls: true, ...options });
  test.after(() => server.close());
  return server;
}

/** One HTTP request. The reply has `status`, `text`, and `body` when the text is JSON. */
export async function call(server, method, path, { token, form, json } = {}) {
  const response = await fetch(new URL(path, server.url), {
    method,
    headers: {
      ...(token && { Authorization: `Bearer ${token}` }),
      ...(json && { 'Content-Type': 'application/json' }),
    },
    body: form ? new URLSearchParams(form) : JSON.stringify(json),
  });
  const reply = { status: response.status, text: await response.text() };
  try {
    return { ...reply, body: JSON.parse(reply.text) };
  } catch {
    return reply;
  }
}

export async function control(server, name, json = {}) {
  const { status, body } = await call(server, 'POST', `/test/${name}`, { json });
  if (status !== 200) throw new Error(`${name}: ${body.message}`);
  return body;
}

/** The least of a Socket.IO client. */
export class TestSocket {
  /** The `[event, data]` pairs that have arrived and that `next` has not taken. */
  inbox = [];
  #link;

  /** Resolves once the server has let the socket in; rejects with the server's reason otherwise. */
  static async connect(server, name, auth) {
    const socket = new TestSocket(`${server.url.replace('http', 'ws')}/${name}/?EIO=4&transport=websocket`, auth);
    const { message } = await socket.next('connect');
    if (message) throw new Error(message);
    return socket;
  }

  constructor(url, auth) {
    this.#link = new WebSocket(url);
    this.closed = once(this.#link, 'close');
    this.#link.on('message', (frame) => {
      const [, type, payload] = /^(4\d|\d)(.*)$/s.exec(String(frame));
      if (type === '0') this.#link.send(`40${JSON.stringify(auth)}`);
      if (type === '2') this.#link.send('3');
      if (type === '40' || type === '44') this.inbox.push(['connect', JSON.parse(payload)]);
      if (type === '42') this.inbox.push(JSON.parse(payload));
    });
  }

  emit(...eventAndData) {
    this.#link.send(`42${JSON.stringify(eventAndData)}`);
  }

  /** Takes the oldest message of that name, waiting for one if need be. */
  async next(event) {
    const position = () => this.inbox.findIndex(([name]) => name === event);
    await this.until(() => position() >= 0, `"${event}"`);
    return this.inbox.splice(position(), 1)[0][1];
  }

  /** Waits for messages until the condition holds. */
  async until(condition, what = 'message') {
    if (condition()) return;
    const signal = AbortSignal.timeout(10000);
    while (!condition()) {
      await once(this.#link, 'message', { signal }).catch(() => {
        throw new Error(`no ${what} came; unread: ${this.inbox.map(([name]) => name)}`);
      });
    }
  }

  close() {
    this.#link.close();
    return this.closed;
  }
}

/**
 * A logged-in player who asks the way the app does: at the addresses that the configuration document gives.
 * `ask('GET', 'inventory.unlock', {path: '102'})` joins the API prefix, that suffix and the path.
 */
export async function logIn(server, credentials, suffix = 'login.guest_login') {
  const { links } = (await call(server, 'GET', '/all-v12.json')).body;
  const address = (name) => links.prefix.api_server + name.split('.').reduce((group, key) => group[key], links.suffix);
  const form = typeof credentials === 'string' ? { country: 'in', device_id: credentials } : credentials;
  const login = (await call(server, 'POST', address(suffix), { form })).body;
  const token = login.access_token.token;
  const ask = (method, name, { path = '', ...rest } = {}) =>
    call(server, method, address(name) + path, { token, ...rest });
  const get = async (name, path) => (await ask('GET', name, { path })).body;
  const balances = async () => {
    const currencies = (await get('inventory.user')).filter(({ item }) => item.is_currency === 1);
    return Object.fromEntries(currencies.map(({ item, amount }) => [item.identifier, amount]));
  };
  return { id: login.user_profile.id, login, token, ask, get, balances };
}
