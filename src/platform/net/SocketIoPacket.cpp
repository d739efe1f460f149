/*
 * Translates between the text frames of Socket.IO and SocketIoPacket values. In Parse the first
 * character gives the Engine.IO type and, for a message, the second gives the Socket.IO type. A
 * frame that does not fit yields a default packet instead of an error. The other functions build
 * the frames that the client sends.
 */
#include "platform/net/SocketIoPacket.h"

#include <QStringList>

#include <algorithm>

namespace {

using Type = SocketIoPacket::Type;

// Both in milliseconds, as Engine.IO sends them.
struct Handshake {
    int pingInterval = 0;
    int pingTimeout = 0;
    JSON_RECORD(pingInterval, pingTimeout)
};

struct Refusal {
    QString message;
    JSON_RECORD(message)
};

SocketIoPacket ParseOpen(QStringView payload) {
    const auto handshake = Json::Read<Handshake>(payload);
    if (!handshake || handshake->pingInterval <= 0 || handshake->pingTimeout <= 0)
        return {};
    // The server pings once per interval and may be late by the timeout: 25000 and 20000 allow
    // 45000 ms of silence. The sum is made in 64 bits, since two large values would overflow an
    // int.
    const qint64 limit = qint64(handshake->pingInterval) + handshake->pingTimeout;
    return {.type = Type::Open, .silenceLimit = int(std::min<qint64>(limit, std::numeric_limits<int>::max()))};
}

SocketIoPacket ParseEvent(QStringView payload) {
    // Leading digits ask for an acknowledgement, which nothing here gives.
    while (!payload.isEmpty() && payload.front().isDigit())
        payload = payload.sliced(1);
    // The first value is the event's name, the rest are its arguments: 12["room",5] loses its 12
    // and gives "room" with the argument 5, still as JSON text.
    auto values = Json::Read<std::vector<Json::Raw>>(payload);
    const auto name = values && !values->empty() ? Json::Read<QString>(values->front().text) : std::nullopt;
    if (!name)
        return {};
    values->erase(values->begin());
    return {.type = Type::Event, .text = *name, .arguments = std::move(*values)};
}

} // namespace

SocketIoPacket SocketIoPacket::Parse(const QString& frame) {
    if (frame.startsWith('0'))
        return ParseOpen(QStringView(frame).sliced(1));
    if (frame == "1")
        return {.type = Type::Close};
    if (frame.startsWith('2'))
        return {.type = Type::Ping};
    if (frame.size() < 2 || frame[0] != '4')
        return {};

    QStringView payload = QStringView(frame).sliced(2);
    // The default namespace may be written out as "/,"; a packet for another one, such as
    // "/chat,", is not accepted.
    if (payload.startsWith(u"/,"))
        payload = payload.sliced(2);
    else if (payload.startsWith('/'))
        return {};
    switch (frame[1].unicode()) {
    case '0':
        return {.type = Type::Connect};
    case '1':
        return {.type = Type::Disconnect};
    case '2':
        return ParseEvent(payload);
    case '4':
        // An unreadable refusal is still a refusal, only with an empty message.
        return {.type = Type::ConnectError, .text = Json::Read<Refusal>(payload).value_or(Refusal{}).message};
    default:
        return {};
    }
}

QString SocketIoPacket::PongFrame() {
    return "3";
}

QString SocketIoPacket::ConnectFrame(const QString& authenticationJson) {
    return "40" + authenticationJson;
}

QString SocketIoPacket::DisconnectFrame() {
    return "41";
}

QString SocketIoPacket::EventFrame(const QString& event, const QStringList& argumentsJson) {
    // The name is written as JSON too, which escapes quotes in it: "room" with the argument 5
    // gives 42["room",5].
    return "42[" + (QStringList(Json::Write(event)) + argumentsJson).join(',') + ']';
}
