/*
 * Passes a link from a second start of the game to the one already running, over a local socket in
 * the data folder. HandOver is the sending side and writes the link as one line of UTF-8. A
 * LinkInbox object is the receiving side: it listens at the same address, checks a complete line
 * with IsLink and emits linkReceived when it passes.
 */
#include "platform/links/LinkInbox.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/net/Url.h"

#include <QLocalSocket>

namespace {
// Applies to connecting and to writing separately, so HandOver can block its caller for about
// twice this long.
constexpr int patienceMs = 2000;

QString Address() {
    return Platform::DataPath("links.socket");
}
} // namespace

bool LinkInbox::IsLink(const QString& text) {
    const bool isOneWord =
        std::ranges::none_of(text, [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
    // The limit counts bytes, not characters, to agree with the read buffer below.
    return isOneWord && text.toUtf8().size() <= longestLink && Url::IsWeb(text);
}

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
        // A link of 4096 bytes and its line break just fit; 4097 bytes without a line break are
        // therefore already too many.
        sender->setReadBufferSize(longestLink + 1); // With its line break.
        connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
        connect(sender, &QLocalSocket::readyRead, this, [this, sender] {
            if (sender->canReadLine()) {
                const QString link = QString::fromUtf8(sender->readLine()).trimmed();
                if (IsLink(link))
                    emit linkReceived(link);
                else
                    Log::Warning("A link that was handed over is not one, and is not opened");
            } else if (sender->bytesAvailable() > longestLink) {
                Log::Warning("A link that was handed over is too long to be one, and is not opened");
                sender->abort();
            }
        });
    });
}
