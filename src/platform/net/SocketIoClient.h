#pragma once

#include "engine/core/Callback.h"
#include "engine/time/Clock.h"
#include "platform/json/Json.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <tuple>

class QWebSocket;
struct SocketIoPacket;

/// Seconds of true time.
struct SocketIoTiming {
    double connectTimeLimit = 20;
    double firstRetryDelay = 1;
    double longestRetryDelay = 5;
};

/// A connection to a Socket.IO 3 or 4 server, over WebSocket, in the default namespace.
///
/// After Open it reconnects by itself until it is closed, or until the server refuses or dismisses it.
/// Handlers may close or delete the client.
class SocketIoClient : public QObject {
    Q_OBJECT
public:
    /// The address may be http, https, ws or wss; its path is the server's Engine.IO path.
    explicit SocketIoClient(const QString& url, QObject* parent = nullptr, SocketIoTiming timing = {});
    ~SocketIoClient() override;

    /// The record that is presented on every connect.
    template <class T>
    void SetAuthentication(const T& record) {
        SetAuthenticationSource([record] { return record; });
    }
    /// The same for a record that changes, such as a token: it is asked for anew on every connect.
    template <std::invocable Source>
    void SetAuthenticationSource(Source source) {
        _authentication = [source] { return Json::Write(source()); };
    }

    void Open();
    /// Raises disconnected, before it returns, if the client was connected.
    void Close();
    bool IsConnected() const { return _connected; }

    /// Subscribes to an event: `On<RoomInfo>("room", {this, [this](const RoomInfo& room) { ... }})`.
    /// A message with an unreadable, null or missing argument is dropped; to accept the last two, ask for a
    /// std::optional. Surplus arguments are ignored.
    template <class... Args>
    void On(const QString& event, std::type_identity_t<Callback<Args...>> handler) {
        _subscriptions.emplace_back(event, [handler](const std::vector<Json::Raw>& arguments) {
            std::tuple<Args...> values;
            [[maybe_unused]] size_t index = 0;
            const auto readAll = [&](Args&... value) { return (ReadArgument(arguments, index++, value) && ...); };
            const bool readable = std::apply(readAll, values);
            if (readable)
                std::apply(handler, std::move(values));
            return readable;
        });
    }

    /// Sends an event. While the client is connecting or reconnecting it is held back; while closed it is dropped.
    template <class... Args>
    void Emit(const QString& event, const Args&... arguments) {
        SendEvent(event, {Json::Write(arguments)...});
    }

signals:
    /// Every time the server accepts the client.
    void connected();
    /// Follows connected when the connection was restored by the client's own retry.
    void reconnected();
    void disconnected();
    /// The server turned the authentication down; the client is closed.
    void refused(const QString& message);

private:
    /// Answers false when the arguments do not fit.
    using Subscription = std::function<bool(const std::vector<Json::Raw>&)>;

    template <class T>
    static bool ReadArgument(const std::vector<Json::Raw>& arguments, size_t index, T& value) {
        if (index >= arguments.size() || arguments[index] == Json::Raw{})
            return requires {
                value = std::nullopt;
            };
        auto read = Json::Read<T>(arguments[index].text);
        if (read)
            value = std::move(*read);
        return read.has_value();
    }

    void Connect();
    void HandleFrame(const QString& frame);
    void HandleAccepted();
    void Dispatch(const SocketIoPacket& packet);
    void SendEvent(const QString& event, const QStringList& argumentsJson);
    void HandleConnectionLost();
    void ReleaseSocket();
    void AnnounceDisconnection();
    double NextRetryDelay();

    const QString _url;
    const SocketIoTiming _timing;
    std::function<QString()> _authentication;
    std::vector<std::pair<QString, Subscription>> _subscriptions;
    QStringList _heldFrames;

    QWebSocket* _socket = nullptr;
    bool _open = false;
    bool _connected = false;
    int _retries = 0;
    int _silenceLimit = 0;
    /// Runs out when the handshake takes too long and, after it, when the server's pings stop.
    QTimer _watchdog;
    QTimer _retryTimer;
    std::optional<Clock::OutsideWait> _handshakeWait;
};
