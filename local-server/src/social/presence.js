import { avatarUrls } from '../accounts/profile.js';

const OFFLINE = 0;
const ONLINE = 1;
const STATUSES = [OFFLINE, ONLINE, 2, 3];

const INVITATIONS = {
  ce_invite_request: 'se_invite_requested',
  ce_invite_accept: 'se_invite_accepted',
  ce_invite_reject: 'se_invite_rejected',
};

export function isFriend(player, id) {
  return ['normal', 'favorite'].includes(player.relations[id]);
}

/** The presence socket: who is online, and the pushes to them. Only friends learn a player's status. */
export class Presence {
  #io;

  constructor(sockets) {
    this.#io = sockets.open('presence', 'access_token');
    this.#io.on('connection', (socket) => this.#serve(socket));
  }

  /** What `viewer` may know of the status of the player with that id. */
  statusFor(viewer, id) {
    return isFriend(viewer, id) ? this.#statusOf(id) : OFFLINE;
  }

  /** Tells `target`, if connected, that `actor` did something. */
  push(target, event, actor) {
    this.#io.to(roomOf(target.id)).emit(event, shortProfile(actor));
  }

  #serve(socket) {
    const { player } = socket.data;
    socket.data.status = ONLINE;
    socket.join(roomOf(player.id));
    this.#announce(player, Object.keys(player.relations));

    socket.on('disconnect', () => this.#announce(player, Object.keys(player.relations)));

    socket.on('ce_presence_set_status', (message) => {
      if (!STATUSES.includes(message?.presence)) return;
      socket.data.status = message.presence;
      this.#announce(player, ids(message.notify_ids));
    });

    socket.on('ce_presence_list', (message) => {
      const entry = (id) => ({ user_id: id, status: [this.statusFor(player, id)] });
      socket.emit('se_presence_list', ids(message?.user_ids).map(entry));
    });

    for (const [received, relayed] of Object.entries(INVITATIONS)) {
      socket.on(received, (message) => {
        const { user_id: id, room_name, gameName } = message ?? {};
        if (!Number.isInteger(id) || !isFriend(player, id)) return;
        this.#io.to(roomOf(id)).emit(relayed, { profile: shortProfile(player), room_name, gameName });
      });
    }
  }

  #announce(player, audience) {
    const update = { profile: shortProfile(player), presence: this.#statusOf(player.id) };
    for (const id of audience) {
      if (isFriend(player, id)) this.#io.to(roomOf(id)).emit('se_presence_updated', update);
    }
  }

  /** A player may be connected from several devices; the busiest counts. */
  #statusOf(id) {
    const { adapter, sockets } = this.#io.sockets;
    const connected = [...(adapter.rooms.get(roomOf(id)) ?? [])];
    return Math.max(OFFLINE, ...connected.map((socketId) => sockets.get(socketId).data.status));
  }
}

function roomOf(id) {
  return `player:${id}`;
}

function ids(list) {
  return Array.isArray(list) ? list.filter(Number.isInteger) : [];
}

function shortProfile(player) {
  return { id: Number(player.id), name: player.name, avatar: player.avatar, avatar_urls: avatarUrls(player) };
}
