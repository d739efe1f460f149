import { Server } from 'socket.io';

/** Opens the Socket.IO servers, and gives them all the same login check and the same test controls. */
export class Sockets {
  #http;
  #tokens;
  #controls;
  #servers = new Map();
  #silences = [];
  #mutes = [];
  #withholds = [];

  constructor(http, tokens, controls, events) {
    this.#http = http;
    this.#tokens = tokens;
    this.#controls = controls;

    events.on('playerErased', ({ id }) => this.#matching({ player: id }).forEach((socket) => socket.disconnect(true)));
    events.on('closing', () => this.#servers.forEach((io) => io.engine.close()));

    controls.add('sockets', (filter) => this.#matching(filter).map((socket) => addressOf(socket)));
    controls.add('drop', (filter) => this.#matching(filter).forEach((socket) => socket.conn.close()));
    controls.add('push', ({ event, data, ...filter }) => {
      this.#matching(filter).forEach((socket) => socket.emit(event, data));
    });
    // Sends a socket the last message of that name again, as a server that repeats itself would.
    controls.add('repeat', ({ event, ...filter }) => {
      this.#matching(filter).forEach((socket) => {
        if (socket.data.lastSent?.has(event)) socket.emit(event, ...socket.data.lastSent.get(event));
      });
    });
    controls.add('silence', ({ on = true, ...filter }) => {
      this.#silences = on ? [...this.#silences, filter] : [];
    });
    controls.add('mute', ({ on = true, ...filter }) => {
      this.#mutes = on ? [...this.#mutes, filter] : [];
    });
    // What the server sends waits until the end of all holds, and then goes out in order: answers that come late.
    controls.add('withhold', ({ on = true, ...filter }) => {
      this.#withholds = on ? [...this.#withholds, filter] : [];
      if (!on) this.#matching({}).forEach((socket) => socket.data.sendWithheld());
    });
  }

  /** A server at `/<name>/` whose sockets all have a `socket.data.player`, known by the token in `auth[tokenField]`. */
  open(name, tokenField) {
    const io = new Server(this.#http, { path: `/${name}/`, transports: ['websocket'], serveClient: false });
    io.use((socket, next) => {
      const player = this.#tokens.playerOf(socket.handshake.auth[tokenField]);
      socket.data = { name, player };
      next(player ? undefined : new Error('Unauthorized'));
    });
    io.on('connection', (socket) => this.#watch(socket));
    this.#servers.set(name, io);
    return io;
  }

  #watch(socket) {
    const isSilent = () => this.#silences.some((filter) => matches(socket, filter));
    const isMuted = () => isSilent() || this.#mutes.some((filter) => matches(socket, filter));
    socket.use(([event, data], next) => {
      this.#controls.record({ ...addressOf(socket), event, data });
      if (!isSilent()) next();
    });
    socket.data.lastSent = new Map();
    const emit = socket.emit.bind(socket);
    socket.emit = (event, ...data) => {
      socket.data.lastSent.set(event, data);
      return emit(event, ...data);
    };
    // Heartbeats do not pass through `write`, so a silent, muted or withheld connection stays open.
    const write = socket.conn.write.bind(socket.conn);
    const withheld = [];
    socket.data.sendWithheld = () => withheld.splice(0).forEach((packet) => write(...packet));
    socket.conn.write = (...packet) => {
      if (isMuted()) return socket.conn;
      if (this.#withholds.some((filter) => matches(socket, filter))) withheld.push(packet);
      else write(...packet);
      return socket.conn;
    };
  }

  #matching(filter) {
    const all = [...this.#servers.values()].flatMap((io) => [...io.sockets.sockets.values()]);
    return all.filter((socket) => matches(socket, filter));
  }
}

function addressOf({ data }) {
  return { socket: data.name, player: data.player.id };
}

function matches({ data }, { socket = data.name, player = data.player.id }) {
  return socket === data.name && String(player) === data.player.id;
}
