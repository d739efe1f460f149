#pragma once

#include <QLocalServer>

/// Receives the links that are opened while the game already runs on this data folder.
class LinkInbox : public QObject {
    Q_OBJECT
public:
    /// In bytes of UTF-8.
    static constexpr int longestLink = 4096;

    /// One http or https address, without blanks or line breaks, of at most `longestLink` bytes.
    static bool IsLink(const QString& text);
    /// False when no game is running there.
    static bool HandOver(const QString& link);

    explicit LinkInbox(QObject* parent);

signals:
    void linkReceived(const QString& link);

private:
    QLocalServer _server;
};
