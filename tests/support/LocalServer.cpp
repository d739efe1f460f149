#include "support/LocalServer.h"

#include "support/BuildPaths.h"

#include <QDir>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QUrl>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace {

/// Generous, because the machine may be busy; only a failing test waits this long.
constexpr int patienceMs = 60'000;

[[noreturn]] void Fail(const QString& what) {
    throw std::runtime_error("local server: " + what.toStdString());
}

} // namespace

LocalServer::LocalServer() : LocalServer(Options{}) {}

LocalServer::LocalServer(Options options) : _options(options) {
    const QDir sources(QString(BuildPaths::sourceFolder) + "/local-server");
    if (!sources.exists("node_modules"))
        Fail("its packages are missing; run `npm ci` in " + sources.path());
    if (!_folder.isValid())
        Fail(_folder.errorString());

    _process.setWorkingDirectory(sources.path());
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes must not leave its server behind.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    Start();
}

LocalServer::~LocalServer() {
    Stop();
}

QString LocalServer::Url() const {
    return QString("http://127.0.0.1:%1").arg(_port);
}

void LocalServer::Stop() {
    // The state file is always complete, so there is nothing to wait for.
    _process.kill();
    _process.waitForFinished(patienceMs);
}

void LocalServer::Start() {
    if (_process.state() != QProcess::NotRunning)
        return;
    _process.start("node", {"src/main.js", "--test-controls", "--state", _folder.filePath("state.json"),
                            QString("--port=%1").arg(_port), QString("--seed=%1").arg(_options.seed),
                            QString("--speed=%1").arg(_options.speed)});
    while (!_process.canReadLine()) {
        if (!_process.waitForReadyRead(patienceMs))
            Fail("it did not start: " + _process.errorString());
    }
    // "listening on http://127.0.0.1:PORT"
    _port = _process.readLine().trimmed().split(':').last().toUShort();
    // A daily reward that is due opens its board over the menu, so a test has to ask for one.
    Control("rewards", {{"dailyPaused", true}});
}

void LocalServer::Restart() {
    Stop();
    Start();
}

QJsonValue LocalServer::Get(const QString& route) const {
    return Exchange("GET", route, {});
}

QJsonValue LocalServer::Post(const QString& route, const QJsonObject& body) const {
    return Exchange("POST", route, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

QJsonValue LocalServer::Control(const QString& name, const QJsonObject& arguments) const {
    return Post("/test/" + name, arguments);
}

QJsonArray LocalServer::Received(const QJsonObject& filter) const {
    return Control("received", filter).toArray();
}

QString LocalServer::NewestAccountId() const {
    const QJsonArray accounts = Control("accounts").toArray();
    return accounts.isEmpty() ? QString() : accounts.last()["id"].toString();
}

QJsonValue LocalServer::Exchange(const QByteArray& method, const QString& route, const QByteArray& body) const {
    // Qt's HTTP client needs the event loop. In HTTP/1.0 the reply simply ends with the connection.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, _port);
    if (!socket.waitForConnected(patienceMs))
        Fail(route + ": " + socket.errorString());
    socket.write(method + ' ' + QUrl(route).toEncoded() + " HTTP/1.0\r\nContent-Type: application/json\r\n" +
                 "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray reply;
    while (socket.waitForReadyRead(patienceMs))
        reply += socket.readAll();

    const QByteArray content = reply.mid(reply.indexOf("\r\n\r\n")).trimmed();
    // The brackets let Qt read a bare number or boolean too.
    const QJsonArray parsed = QJsonDocument::fromJson('[' + content + ']').array();
    if (!reply.startsWith("HTTP/1.1 200") || parsed.isEmpty())
        Fail(route + " answered " + reply.left(reply.indexOf('\r')) + ' ' + content);
    return parsed.first();
}
