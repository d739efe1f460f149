import { HttpError } from '../core/http.js';

const SECRET_FIELDS = ['token', 'refresh_token', 'device_id'];

/** The routes under /test/ with which a test steers the server. They exist only after `mount`. */
export class TestControls {
  #handlers = new Map();
  #faults = [];
  #received = null;
  /** Requests kept back by a `hold`, each with what carries it out. */
  #held = [];

  constructor() {
    this.add('fail', ({ route, how = 'status', status = 500, body, ms, times = 1 }) => {
      if (typeof route !== 'string') throw new HttpError(400, 'Name a route');
      if (!Object.hasOwn(FAULTS, how)) throw new HttpError(400, `"how" is one of ${Object.keys(FAULTS).join(', ')}`);
      this.#faults = this.#faults.filter((fault) => fault.route !== route);
      this.#faults.push({ route, how, status, body, ms: ms === undefined ? undefined : Number(ms), times: Number(times) });
    });
    // Carries out the held requests of routes that start with `route` (all of them without one), in the order held.
    this.add('release', ({ route = '' } = {}) => {
      const released = this.#held.filter((entry) => entry.path.startsWith(route));
      for (const entry of released) entry.release();
      return { released: released.length };
    });
    this.add('held', () => this.#held.map(({ path }) => path));
    this.add('received', (filter) =>
      this.#received.filter((entry) => Object.entries(filter).every(([key, value]) => entry[key] === value)),
    );
    this.add('forget-received', () => {
      this.#received = [];
    });
  }

  /** Serves `/test/<name>`: the handler gets the query and the JSON body as one object, and returns the reply. */
  add(name, handler) {
    this.#handlers.set(name, handler);
  }

  record(entry) {
    this.#received?.push(entry);
  }

  mount(app) {
    this.#received = [];
    app.all('/test/:name(*)', (request, response) => {
      const handler = this.#handlers.get(request.params.name);
      if (!handler) throw new HttpError(404, 'No such control');
      response.json(handler({ ...request.query, ...request.body }) ?? {});
    });
    app.use((request, response, next) => {
      const { method, path, query, body } = request;
      this.record({ method, path, query, body: withoutSecrets(body) });
      const fault = this.#faults.find(({ route, times }) => times > 0 && path.startsWith(route));
      if (!fault) return next();
      fault.times -= 1;
      FAULTS[fault.how](response, fault, next, this.#held);
    });
  }
}

const FAULTS = {
  status(response, { status, body }) {
    if (body === undefined) throw new HttpError(Number(status), 'Failed on request');
    response.status(Number(status)).send(body);
  },
  garble: (response) => response.type('json').send('{"half": [of a'),
  // The true reply, cut off halfway.
  cut: (response, _fault, next) => {
    reshape(response, (text) => text.slice(0, Math.floor(text.length / 2)));
    next();
  },
  // The true reply with every value of the wrong type.
  typed: (response, _fault, next) => {
    reshape(response, (text) => {
      try {
        return JSON.stringify(mistype(JSON.parse(text)));
      } catch {
        return '{"wrong": true}';
      }
    });
    next();
  },
  nested: (response) => response.type('json').send('['.repeat(100000) + ']'.repeat(100000)),
  huge: (response) => response.type('json').send(`{"message": "${'x'.repeat(20 * 1024 * 1024)}", "id": 1}`),
  empty: (response) => response.end(),
  drop: (response) => response.socket.destroy(),
  delay: (_response, { ms = 1000 }, next) => setTimeout(next, ms).unref(),
  // Carried out twice, as when a request is sent again after its answer was lost; only the second answer arrives.
  twice(response, _fault, next) {
    const send = response.send;
    response.send = () => {
      response.send = send;
      response.status(200);
      response.req.app.handle(response.req, response, next);
      return response;
    };
    next();
  },
  hang() {},
  // Carried out only when `release` lets it through, or by itself after `ms` if given; the client may have given up.
  hold(response, { ms }, next, held) {
    const entry = {
      path: response.req.path,
      release() {
        const index = held.indexOf(entry);
        if (index < 0) return;
        held.splice(index, 1);
        next();
      },
    };
    held.push(entry);
    if (ms !== undefined) setTimeout(entry.release, ms).unref();
  },
};

/** Makes `change` apply to the text of whatever the route sends. */
function reshape(response, change) {
  const send = response.send.bind(response);
  response.send = (body) => {
    const text = Buffer.isBuffer(body) ? body.toString() : typeof body === 'string' ? body : JSON.stringify(body);
    response.type('json');
    return send(change(text ?? ''));
  };
}

/** Numbers become texts, texts numbers and lists objects; objects keep their keys, so that readers find them. */
function mistype(value) {
  if (Array.isArray(value)) return Object.fromEntries(value.map((item, index) => [index, mistype(item)]));
  if (value && typeof value === 'object')
    return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, mistype(item)]));
  if (typeof value === 'string') return value.length;
  if (typeof value === 'number') return String(value);
  if (typeof value === 'boolean') return value ? 'yes' : 0;
  return [];
}

function withoutSecrets(body) {
  if (Array.isArray(body)) return body;
  return Object.fromEntries(
    Object.entries(body).map(([key, value]) => [key, SECRET_FIELDS.includes(key) ? '*' : value]),
  );
}
