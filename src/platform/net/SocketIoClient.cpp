/*
 * Keeps a Socket.IO connection going over a succession of WebSockets. Connect opens a socket,
 * HandleFrame answers the handshake and the pings, and Dispatch hands events to the subscribers. A
 * loss ends in HandleConnectionLost, whose timer calls Connect again, until Close ends the cycle.
 * While _open tells that a connection is wanted, _connected tells that the server has accepted it.
 * Handlers may close or delete the client, so signals come last in a method or are followed by a
 * check.
 */
#include "platform/net/SocketIoClient.h"

#include "engine/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/net/SocketIoPacket.h"
#include "platform/net/Url.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QWebSocket>

#include <algorithm>
#include <cmath>

namespace {

// When frame 101 is held back, the oldest one is dropped.
constexpr qsizetype maxHeldFrames = 100;
constexpr double retryJitter = 0.5;

int Milliseconds(double seconds) {
    return qRound(seconds * 1000);
}

// An https or wss address becomes wss, any other ws. An empty path or "/" becomes "/socket.io/",
// and "/play" becomes "/play/".
QUrl WebSocketUrl(const QString& address) {
    QUrl url(Url::WithQuery(address, {{"EIO", "4"}, {"transport", "websocket"}}));
    url.setScheme(url.scheme() == "https" || url.scheme() == "wss" ? "wss" : "ws");
    if (url.path().size() <= 1)
        url.setPath("/socket.io/");
    else if (!url.path().endsWith('/'))
        url.setPath(url.path() + '/');
    return url;
}

} // namespace

SocketIoClient::SocketIoClient(const QString& url, QObject* parent, SocketIoTiming timing)
    : QObject(parent), _url(url), _timing(timing) {
    _watchdog.setSingleShot(true);
    _retryTimer.setSingleShot(true);
    connect(&_watchdog, &QTimer::timeout, this, &SocketIoClient::HandleConnectionLost);
    connect(&_retryTimer, &QTimer::timeout, this, &SocketIoClient::Connect);
    connect(Reachability::Events(), &Reachability::lost, this, [this] {
        if (_socket)
            HandleConnectionLost();
    });
}

SocketIoClient::~SocketIoClient() {
    // Close would otherwise emit disconnected to handlers while the client is being destroyed.
    blockSignals(true);
    Close();
}

void SocketIoClient::Open() {
    // A second Open must not reach Connect, which would replace the current socket without
    // releasing it.
    if (std::exchange(_open, true))
        return;
    _retries = 0;
    Connect();
}

void SocketIoClient::Close() {
    _open = false;
    _retryTimer.stop();
    _heldFrames.clear();
    if (_connected) {
        // Flushed at once, because ReleaseSocket aborts the socket and would discard a frame that
        // still waits in its buffer.
        _socket->sendTextMessage(SocketIoPacket::DisconnectFrame());
        _socket->flush();
    }
    ReleaseSocket();
    AnnounceDisconnection();
}

void SocketIoClient::Connect() {
    if (!Reachability::IsReachable()) {
        // Counts as a failed attempt, so the retry timer keeps asking until there is a network.
        HandleConnectionLost();
        return;
    }
    // Each attempt has a socket of its own and hears it through the event loop. So nothing of an abandoned attempt
    // reaches the next one, and no handler runs inside the socket's own code.
    _socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // A queued signal can still arrive after its socket was released. The comparison drops it, and
    // the QPointer keeps a new socket at the address of a deleted one from being taken for it.
    const auto ifCurrent = [this, socket = QPointer(_socket)](auto handler) {
        return [=, this](const auto&... arguments) {
            if (socket && socket == _socket)
                handler(arguments...);
        };
    };
    const auto onFrame = ifCurrent([this](const QString& frame) { HandleFrame(frame); });
    const auto onLost = ifCurrent([this] { HandleConnectionLost(); });
    connect(
        _socket, &QWebSocket::textMessageReceived, this, [onFrame](const QString& frame) { onFrame(frame); },
        Qt::QueuedConnection);
    connect(
        _socket, &QWebSocket::disconnected, this, [onLost] { onLost(); }, Qt::QueuedConnection);
    connect(
        _socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [onLost] { onLost(); },
        Qt::QueuedConnection);

    _handshakeWait.emplace();
    // Covers the whole handshake up to the server's acceptance, not just the opening of the
    // WebSocket.
    _watchdog.start(Milliseconds(_timing.connectTimeLimit));
    _socket->open(WebSocketUrl(_url));
}

void SocketIoClient::HandleFrame(const QString& frame) {
    using Type = SocketIoPacket::Type;
    const auto packet = SocketIoPacket::Parse(frame);
    switch (packet.type) {
    case Type::Open:
        _silenceLimit = packet.silenceLimit;
        _socket->sendTextMessage(SocketIoPacket::ConnectFrame(_authentication ? _authentication() : QString()));
        break;
    case Type::Ping:
        _socket->sendTextMessage(SocketIoPacket::PongFrame());
        // A ping before the acceptance is answered too, but does not extend the time limit of the
        // handshake.
        if (_connected)
            _watchdog.start(_silenceLimit);
        break;
    case Type::Connect:
        // The limit is positive only after a valid open packet on this socket. Without one the
        // watchdog would be started with zero and run out at once.
        if (!_connected && _silenceLimit > 0)
            HandleAccepted();
        break;
    case Type::Event:
        if (_connected)
            Dispatch(packet);
        break;
    case Type::Close:
        HandleConnectionLost();
        break;
    case Type::Disconnect:
        // A dismissal by the server is final: Close also stops the retries.
        Close();
        break;
    case Type::ConnectError: {
        const QPointer alive(this);
        Close();
        if (alive)
            emit refused(packet.text);
        break;
    }
    case Type::Unreadable:
        Log::Warning("Ignored an unreadable socket packet");
        break;
    }
}

void SocketIoClient::HandleAccepted() {
    _connected = true;
    _handshakeWait.reset();
    _watchdog.start(_silenceLimit);
    // Held frames go out before connected is emitted, so they precede anything its handlers send.
    for (const QString& frame : std::exchange(_heldFrames, {}))
        _socket->sendTextMessage(frame);

    // Counts the retries since Open or the last acceptance, so a first connection that needed a
    // retry counts as restored as well. The reset makes the next delays start short again.
    const bool restored = std::exchange(_retries, 0) > 0;
    const QPointer alive(this);
    emit connected();
    if (alive && _connected && restored)
        emit reconnected();
}

void SocketIoClient::Dispatch(const SocketIoPacket& packet) {
    // Copied before the calls, because a handler may add subscriptions or delete the client and so
    // invalidate the list.
    std::vector<Subscription> subscribers;
    for (const auto& [event, subscription] : _subscriptions) {
        if (event == packet.text)
            subscribers.push_back(subscription);
    }
    const QPointer alive(this);
    for (const Subscription& subscriber : subscribers) {
        if (alive && _connected && !subscriber(packet.arguments))
            Log::Warning(QString("Ignored an unreadable \"%1\" message").arg(packet.text));
    }
}

void SocketIoClient::SendEvent(const QString& event, const QStringList& argumentsJson) {
    const QString frame = SocketIoPacket::EventFrame(event, argumentsJson);
    if (_connected) {
        _socket->sendTextMessage(frame);
    } else if (_open) {
        _heldFrames.append(frame);
        if (_heldFrames.size() > maxHeldFrames)
            _heldFrames.removeFirst();
    }
}

// The retry is started before the announcement, so that a handler of disconnected that calls Close
// can still stop it.
void SocketIoClient::HandleConnectionLost() {
    ReleaseSocket();
    _retryTimer.start(Milliseconds(NextRetryDelay()));
    AnnounceDisconnection();
}

void SocketIoClient::ReleaseSocket() {
    _watchdog.stop();
    _handshakeWait.reset();
    // The next socket has to bring its own open packet before it can be accepted.
    _silenceLimit = 0;
    if (QWebSocket* socket = std::exchange(_socket, nullptr)) {
        // Comes before abort, which can itself emit disconnected.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void SocketIoClient::AnnounceDisconnection() {
    if (std::exchange(_connected, false))
        emit disconnected();
}

double SocketIoClient::NextRetryDelay() {
    // The jitter spreads the clients of a restarted server. It stays out of the game's seeded random source, which
    // must not depend on the network.
    const double jitter = 1 + retryJitter * (2 * QRandomGenerator::global()->generateDouble() - 1);
    // With the default timing the delays double as 1, 2, 4 and 8 seconds. The jitter scales each
    // by 0.5 to 1.5, so the first lasts 0.5 to 1.5 seconds. The limit is applied last: the fourth
    // lasts 4 to 5 seconds, and later ones exactly 5.
    const double doubled = std::ldexp(_timing.firstRetryDelay, _retries++);
    return std::min(doubled * jitter, _timing.longestRetryDelay);
}
