import { Clients } from './clients.js';
import { addGameplayControls } from './controls.js';
import { IN_MAINTENANCE, Lobby } from './lobby.js';
import { REROLL_PRICES, STAKES, WINNER_SHARE } from './prices.js';
import { attachRelays } from './relays.js';
import { Rooms } from './rooms.js';
import { Script } from './script.js';

/** The gameplay socket: rooms, matches and what players send one another. */
export function attachGameplay(server) {
  const io = server.sockets.open('gameplay', 'token');
  const clients = new Clients();
  const script = new Script(server.options.seed);
  const rooms = new Rooms(server, clients, script);

  const sendConstants = (to) => {
    const { turnTime } = script.timing;
    to.emit('bet_constant', { betArray: STAKES, RerollPrice: REROLL_PRICES, betMultiplier: WINNER_SHARE, turnTime });
  };

  io.on('connection', (socket) => {
    clients.admit(socket);
    attachLobby(socket, new Lobby(socket, rooms, script, server.settings));
    attachMatch(socket, rooms);
    attachRelays(socket, rooms, clients);
    socket.on('ping', (ping) => socket.emit('pong', { time: Number.isFinite(ping?.time) ? ping.time : 0 }));
    socket.on('disconnect', () => rooms.disconnect(socket.data.player));
    sendConstants(socket);
  });

  server.events.on('settingChanged', (name) => {
    if (name !== 'version') return;
    const inMaintenance = Boolean(server.settings.version.maintenance);
    io.emit('maintenance', { inMaintenance, message: inMaintenance ? IN_MAINTENANCE : '' });
  });
  server.events.on('playerErased', (player) => rooms.leave(player));
  server.events.on('closing', () => rooms.close());
  addGameplayControls(server.controls, { script, rooms, announceConstants: () => sendConstants(io) });
}

function attachLobby(socket, lobby) {
  socket.on('join', (settings) => lobby.join(settings));
  socket.on('leave', (code) => lobby.leave(code));
  socket.on('validate_room', (code) => lobby.validate(code));
  socket.on('color_change', (choice) => lobby.chooseColor(choice?.color));
  socket.on('character_hange', (name) => lobby.chooseCharacter(name)); // spelt as the client spells it
  socket.on('kick', (id) => lobby.kick(id));
  socket.on('on_start_private_game', () => lobby.start());
}

function attachMatch(socket, rooms) {
  const { player } = socket.data;

  socket.on('room_check', (code) => socket.emit('room_check', rooms.check(player, code)));
  socket.on('reconnect_to_game', (code) => rooms.rejoin(player, code));
  socket.on('get_pawn_data', (code) => {
    const room = rooms.of(player);
    const member = room?.match && room.memberOf(player);
    if (!member?.present) rooms.rejoin(player, code);
    if (member) room.match.synchronise(member);
  });

  const onReport = (event, handle) =>
    socket.on(event, (data) => {
      const room = rooms.of(player);
      if (room?.match) handle(room.match, room.memberOf(player), data);
    });
  onReport('on_dice_rolled', (match, member, roll) => match.reportRoll(member, roll));
  onReport('on_pawn_moved', (match, member, move) => match.reportMove(member, move));
  onReport('on_bot_rolled_dice', (match, member, roll) => match.answerRoll(member, roll));
  onReport('on_bot_moved_pawn', (match, member, move) => match.answerMove(member, move));
  onReport('deduct_gem', (match, member, gems) => match.buyReroll(member, gems));
}
