import { HttpError } from '../core/http.js';

const RECORDS_KEPT = 5000;

/** Takes the testers' sessions and log records, and shows them until the server stops. */
export function attachTesterLogs({ app }) {
  const sessions = new Map();
  const session = (id) => sessions.get(id) ?? sessions.set(id, { id, tester: '', info: {}, logs: [] }).get(id);

  app.post('/tester/api/session/:tester', ({ params, body }, response) => {
    if (typeof body.app_sessionId !== 'string') throw new HttpError(400, 'The session has no id');
    Object.assign(session(body.app_sessionId), { tester: params.tester, info: body });
    response.json({});
  });

  app.post('/tester/api/logs/:session', ({ params, body }, response) => {
    if (!Array.isArray(body.logs)) throw new HttpError(400, 'The records must be a list');
    const entry = session(params.session);
    entry.logs = entry.logs.concat(body.logs).slice(-RECORDS_KEPT);
    response.json({});
  });

  app.get('/tester', (_, response) => response.type('json').send(JSON.stringify([...sessions.values()], null, 2)));
}
