#pragma once

#include <QLocalServer>

/// Receives the links that are opened while the game already runs on this data folder.
class LinkInbox : public QObject {
    Q_OBJECT
public:
    /// False when no game is running there.
    static bool HandOver(const QString& link);

    explicit LinkInbox(QObject* parent);

signals:
    void linkReceived(const QString& link);

private:
    QLocalServer _server;
};
