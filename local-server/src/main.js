import { parseArgs } from 'node:util';
import { startServer } from './server.js';

const USAGE = 'usage: main.js [--port N] [--state FILE] [--seed N] [--speed N] [--test-controls]';

function readOptions() {
  const text = { type: 'string' };
  const { values } = parseArgs({
    options: { port: text, state: text, seed: text, speed: text, 'test-controls': { type: 'boolean' } },
  });
  const number = (name, isValid) => {
    if (values[name] === undefined) return undefined;
    const value = Number(values[name]);
    if (values[name] === '' || !isValid(value)) throw new Error(`--${name} cannot be "${values[name]}"; ${USAGE}`);
    return value;
  };
  return {
    port: number('port', (port) => Number.isInteger(port) && port >= 0 && port <= 65535),
    seed: number('seed', Number.isInteger),
    speed: number('speed', (speed) => Number.isFinite(speed) && speed > 0),
    stateFile: values.state,
    testControls: values['test-controls'],
  };
}

try {
  const server = await startServer(readOptions());
  for (const signal of ['SIGINT', 'SIGTERM']) {
    process.once(signal, () => server.close().then(() => process.exit(0)));
  }
  console.log(`listening on ${server.url}`);
} catch (error) {
  console.error(`local server: ${error.message}`);
  process.exit(1);
}
