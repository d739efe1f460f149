#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

/// A local server of a test's own: on a free port, with an empty state and with the test controls on
/// (local-server/README.md lists them).
///
///     LocalServer server;
///     server.Control("player", {{"id", server.NewestAccountId()}, {"coin", 50}});
///
/// Every call blocks without running the event loop, so the game under test stands still meanwhile, and it works while
/// that game is "offline". Whatever goes wrong throws std::runtime_error, which fails the test.
class LocalServer {
public:
    struct Options {
        int seed = 1;
        /// Divides the server's waits in a match.
        double speed = 1;
    };

    LocalServer();
    explicit LocalServer(Options options);
    ~LocalServer();

    /// "http://127.0.0.1:PORT", for the app's --server. It stays the same across restarts.
    QString Url() const;

    /// Ends the process. Players and their tokens are kept for the next Start; what the controls set is not.
    void Stop();
    /// Starts the process again, unless it is running.
    void Start();
    void Restart();

    /// The JSON reply of a route such as "/all-v12.json", which must answer with status 200.
    QJsonValue Get(const QString& route) const;
    QJsonValue Post(const QString& route, const QJsonObject& body = {}) const;

    /// Runs the test control of that name.
    QJsonValue Control(const QString& name, const QJsonObject& arguments = {}) const;
    /// The requests and socket messages that match a filter such as {{"path", "/api/profile"}} or {{"event", "join"}}.
    QJsonArray Received(const QJsonObject& filter = {}) const;
    /// The id of the account that was created last; empty when nobody has logged in.
    QString NewestAccountId() const;

private:
    QJsonValue Exchange(const QByteArray& method, const QString& route, const QByteArray& body) const;

    Options _options;
    QTemporaryDir _folder;
    QProcess _process;
    quint16 _port = 0;
};
