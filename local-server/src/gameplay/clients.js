/** The one gameplay socket of each connected player. */
export class Clients {
  #sockets = new Map();

  /** A second login takes the place of the first, which is told why it is cut off. */
  admit(socket) {
    const { id } = socket.data.player;
    const previous = this.#sockets.get(id);
    previous?.emit('new_login_detected', 'This account has logged in on another device');
    previous?.disconnect(true);
    this.#sockets.set(id, socket);
    socket.on('disconnect', () => this.#sockets.delete(id));
  }

  /** Tells one connection of a player from the next; undefined while there is none. */
  connectionOf(id) {
    return this.#sockets.get(id)?.id;
  }

  send(id, event, data) {
    this.#sockets.get(id)?.emit(event, data);
  }
}
