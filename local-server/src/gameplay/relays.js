import { text } from '../core/http.js';

const WORLD_CHAT = 1;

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
    const relayed = JSON.stringify({ action, sender: player.id, data: text(message.data), type });
    if (type === WORLD_CHAT) socket.broadcast.emit('message', relayed);
    else tellRoom('message', relayed);
  });
}

function parseOrNull(json) {
  try {
    return JSON.parse(json);
  } catch {
    return null;
  }
}
