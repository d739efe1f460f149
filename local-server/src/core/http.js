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
