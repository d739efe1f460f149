/** Thrown by a route to refuse the request. */
export class HttpError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

/** Express's error handler: every failure is answered as `{message, errors}`. */
export function answerErrors(error, _request, response, _next) {
  if (!error.status) console.error(error);
  response.status(error.status ?? 500).json({ message: error.message, errors: [error.message] });
}

/** Adds routes under /api that need a logged-in player. A handler takes the request and returns the JSON reply. */
export function playerApi(app, authenticate) {
  const route = (method) => (path, handler) =>
    app[method](`/api${path}`, authenticate, (request, response) => response.json(handler(request)));
  return { get: route('get'), post: route('post'), patch: route('patch'), delete: route('delete') };
}

/** A form field or query value as one text; empty when it is absent or is anything else. */
export function text(value) {
  return typeof value === 'string' ? value : '';
}

/** The values of a key that may be repeated. */
export function texts(value) {
  return [value].flat().filter((entry) => typeof entry === 'string');
}

export function unixTime() {
  return Math.floor(Date.now() / 1000);
}
