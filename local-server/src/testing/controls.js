import { HttpError } from '../core/http.js';

const SECRET_FIELDS = ['token', 'refresh_token', 'device_id'];

/** The routes under /test/ with which a test steers the server. They exist only after `mount`. */
export class TestControls {
  #handlers = new Map();
  #faults = [];
  #received = null;

  constructor() {
    this.add('fail', ({ route, how = 'status', status = 500, body, ms = 1000, times = 1 }) => {
      if (typeof route !== 'string') throw new HttpError(400, 'Name a route');
      if (!Object.hasOwn(FAULTS, how)) throw new HttpError(400, `"how" is one of ${Object.keys(FAULTS).join(', ')}`);
      this.#faults = this.#faults.filter((fault) => fault.route !== route);
      this.#faults.push({ route, how, status, body, ms, times: Number(times) });
    });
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
      FAULTS[fault.how](response, fault, next);
    });
  }
}

const FAULTS = {
  status(response, { status, body }) {
    if (body === undefined) throw new HttpError(Number(status), 'Failed on request');
    response.status(Number(status)).send(body);
  },
  garble: (response) => response.type('json').send('{"half": [of a'),
  empty: (response) => response.end(),
  drop: (response) => response.socket.destroy(),
  delay: (_response, { ms }, next) => setTimeout(next, ms).unref(),
  hang() {},
};

function withoutSecrets(body) {
  if (Array.isArray(body)) return body;
  return Object.fromEntries(
    Object.entries(body).map(([key, value]) => [key, SECRET_FIELDS.includes(key) ? '*' : value]),
  );
}
