import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';

/** Everything that outlives the process: named sections in one JSON file, which is replaced atomically. */
export class Store {
  #file;
  #sections;
  #dirty = false;

  constructor(file) {
    this.#file = file;
    this.#sections = file ? load(file) : {};
    // An unwritable place should stop the start, not the first purchase.
    this.#dirty = true;
    this.flush();
  }

  /** A table by key. It has no prototype, so a key from outside finds only what was put there. */
  table(name) {
    return Object.setPrototypeOf((this.#sections[name] ??= {}), null);
  }

  /** Call after changing a table. The changes of one request are written together, before the next is served. */
  changed() {
    if (this.#dirty) return;
    this.#dirty = true;
    queueMicrotask(() => this.flush());
  }

  flush() {
    if (!this.#dirty) return;
    this.#dirty = false;
    if (!this.#file) return;
    const draft = `${this.#file}.new`;
    mkdirSync(dirname(this.#file), { recursive: true });
    writeFileSync(draft, JSON.stringify(this.#sections), { mode: 0o600 });
    renameSync(draft, this.#file);
  }
}

function load(file) {
  const text = existsSync(file) ? readFileSync(file, 'utf8') : '';
  try {
    const sections = JSON.parse(text || '{}');
    if (sections?.constructor === Object) return sections;
  } catch {
    // Reported below, like any other file that is not ours.
  }
  throw new Error(`${file} is not a state file; move it away to start afresh`);
}
