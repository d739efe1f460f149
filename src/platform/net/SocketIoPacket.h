#pragma once

#include "platform/json/Json.h"

#include <QString>

#include <vector>

/// One WebSocket text frame of Engine.IO 4, with the Socket.IO packet inside it if there is one.
struct SocketIoPacket {
    enum class Type { Unreadable, Open, Close, Ping, Connect, Disconnect, Event, ConnectError };

    /// Anything malformed, binary or for another namespace is unreadable.
    static SocketIoPacket Parse(const QString& frame);

    static QString PongFrame();
    static QString ConnectFrame(const QString& authenticationJson);
    static QString DisconnectFrame();
    static QString EventFrame(const QString& event, const QStringList& argumentsJson);

    Type type = Type::Unreadable;
    /// The name of an event, or the message of a refused connection.
    QString text{};
    std::vector<Json::Raw> arguments{};
    /// Of an open packet: the longest time in milliseconds that the server lets pass between two pings.
    int silenceLimit = 0;
};
