import { text } from '../core/http.js';

const CHAT = 0;
const WORLD_CHAT = 1;
const LONGEST_LINE = 200;

/** Passes on what players say to one another. The sender is always the socket's player, whatever the message claims. */
export function attachRelays(socket, rooms, clients) {
  const { player } = socket.data;

  const tellRoom = (event, data) => {
    const room = rooms.of(player);
    room?.tellAll(event, data, room.memberOf(player));
  };

  socket.on('invite', (invite) => {
    const room = rooms.of(player);
    const receiver = text(invite?.receiver);
    if (!room?.isPrivateLobby || receiver === player.id) return;
    const { id: sender, name: senderName } = player;
    clients.send(receiver, 'invite', { receiver, sender, roomName: room.name, senderName, gameName: room.kind });
  });

  // A rejection is the invitation sent back, so its `sender` is the one who invited.
  socket.on('reject_invite', (invite) => {
    const room = rooms.named(invite?.roomName);
    const inviter = room?.members.find(({ id }) => id === invite.sender);
    if (!inviter) return;
    const { id: receiver, name: senderName } = player;
    room.tell(inviter, 'reject_invite', {
      receiver,
      sender: inviter.id,
      roomName: room.name,
      senderName,
      gameName: room.kind,
    });
  });

  socket.on('emoji', (emoji) => {
    tellRoom('emoji', {
      emojiPackName: text(emoji?.emojiPackName),
      emojiName: text(emoji?.emojiName),
      senderId: player.id,
    });
  });

  socket.on('message', (json) => {
    const message = parseOrNull(text(json));
    if (!Number.isInteger(message?.action) || !Number.isInteger(message.type)) return;
    const { action, type } = message;
    const world = type === WORLD_CHAT;
    const data = action === CHAT ? chatLine(message.data, world ? null : rooms.of(player)) : text(message.data);
    if (data === null || (!world && !rooms.of(player))) return;
    const relayed = JSON.stringify({ action, sender: player.id, data, type });
    if (world) socket.broadcast.emit('message', relayed);
    else tellRoom('message', relayed);
  });

  /** A line under the speaker's own name and place in the room, whatever it claims; null when it says nothing. */
  function chatLine(json, room) {
    const chatMessage = text(parseOrNull(text(json))?.chatMessage).slice(0, LONGEST_LINE);
    if (!chatMessage.trim()) return null;
    return JSON.stringify({ senderName: player.name, senderIndex: placeIn(room), chatMessage });
  }

  /** A seat once the match is on; in a lobby, a place among those who are there. */
  function placeIn(room) {
    const member = room?.memberOf(player);
    if (!member) return 0;
    const places = room.match ? room.members : room.members.filter(({ present }) => present);
    return places.indexOf(member);
  }
}

function parseOrNull(json) {
  try {
    return JSON.parse(json);
  } catch {
    return null;
  }
}
