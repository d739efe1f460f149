#include "platform/links/LinkInbox.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"

#include <QLocalSocket>

namespace {
constexpr int patienceMs = 2000;
constexpr int longestLink = 4096;

QString Address() {
    return Platform::DataPath("links.socket");
}
} // namespace

bool LinkInbox::HandOver(const QString& link) {
    QLocalSocket socket;
    socket.connectToServer(Address());
    return socket.waitForConnected(patienceMs) && socket.write(link.toUtf8() + '\n') > 0 &&
           socket.waitForBytesWritten(patienceMs);
}

LinkInbox::LinkInbox(QObject* parent) : QObject(parent) {
    QLocalServer::removeServer(Address()); // A game that was killed leaves its socket behind.
    if (!_server.listen(Address()))
        Log::Info("Links cannot be handed to this game: " + _server.errorString());
    connect(&_server, &QLocalServer::newConnection, this, [this] {
        QLocalSocket* sender = _server.nextPendingConnection();
        sender->setReadBufferSize(longestLink);
        connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
        connect(sender, &QLocalSocket::readyRead, this, [this, sender] {
            if (sender->canReadLine())
                emit linkReceived(QString::fromUtf8(sender->readLine()).trimmed());
        });
    });
}
