import { createHash, randomBytes } from 'node:crypto';
import { HttpError, unixTime } from '../core/http.js';

/** What is kept in place of a credential, so that the state file gives none away. */
export function fingerprint(secret) {
  return createHash('sha256').update(secret).digest('hex');
}

/** Access and refresh tokens. Each stays valid until it expires, however many newer ones there are. */
export class Tokens {
  /** Seconds, by kind of token. */
  lifetimes = { access: 3600, refresh: 30 * 24 * 3600 };

  #store;
  #players;
  #issued;

  constructor(store, players) {
    this.#store = store;
    this.#players = players;
    this.#issued = store.table('tokens');
  }

  issue(player, kind) {
    this.revoke(({ expires }) => expires <= unixTime());
    const token = randomBytes(24).toString('base64url');
    const expires = unixTime() + this.lifetimes[kind];
    this.#issued[fingerprint(token)] = { player: player.id, kind, expires };
    this.#store.changed();
    return { token, expires };
  }

  /** The owner of a valid token of that kind, or undefined. */
  playerOf(token, kind = 'access') {
    const grant = typeof token === 'string' ? this.#issued[fingerprint(token)] : undefined;
    return grant?.kind === kind && grant.expires > unixTime() ? this.#players.byId(grant.player) : undefined;
  }

  /** The fingerprints of the valid tokens of that kind: a test can tell a token by them, and learns no token. */
  fingerprints(kind) {
    return Object.entries(this.#issued)
      .filter(([, grant]) => grant.kind === kind && grant.expires > unixTime())
      .map(([key]) => key);
  }

  /** Withdraws every token whose `{player, kind, expires}` the predicate accepts. */
  revoke(predicate) {
    for (const [key, grant] of Object.entries(this.#issued)) {
      if (predicate(grant)) delete this.#issued[key];
    }
    this.#store.changed();
  }

  /** Middleware: sets `request.player` from the bearer token, or refuses the request. */
  required = (request, _response, next) => {
    request.player = this.playerOf(/^Bearer (.+)$/.exec(request.get('Authorization') ?? '')?.[1]);
    if (!request.player) throw new HttpError(401, 'Unauthorized');
    next();
  };
}
