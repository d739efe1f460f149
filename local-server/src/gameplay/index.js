/** The gameplay socket: rooms, turns and results. */
export function attachGameplay(server) {
  server.sockets.open('gameplay', 'token');
}
