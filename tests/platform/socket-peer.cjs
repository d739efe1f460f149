// A real Socket.IO server for the client's tests. It prints its port, and ends when its input closes.
const http = require('node:http');
const path = require('node:path');
const { createRequire } = require('node:module');

const { Server } = createRequire(path.join(__dirname, '../../local-server/package.json'))('socket.io');

const web = http.createServer();
const io = new Server(web, { path: '/peer/', transports: ['websocket'], pingInterval: 100, pingTimeout: 1500 });

io.use((socket, next) => next(socket.handshake.auth.token === 'good' ? undefined : new Error('bad token')));
io.on('connection', (socket) => {
  let pongs = 0;
  socket.conn.on('heartbeat', () => socket.emit('pongs', ++pongs));
  socket.on('echo', (...values) => socket.emit('echo', ...values));
  socket.on('write', (frame) => socket.conn.transport.socket.send(frame));
  socket.on('drop', () => socket.conn.transport.socket.terminate());
  socket.on('dismiss', () => socket.disconnect());
  socket.on('freeze', () => {
    // Neither a ping nor a close reaches the client any more, as when a cable is pulled.
    socket.conn.transport.socket.send = () => {};
    socket.conn.transport.socket.close = () => {};
  });
});

web.listen(0, '127.0.0.1', () => console.log(web.address().port));
process.stdin.on('end', () => process.exit()).resume();
