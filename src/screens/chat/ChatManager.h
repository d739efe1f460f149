#pragma once

#include "board/Pieces.h"
#include "engine/scene/SceneComponent.h"
#include "online/protocol/ChatRecords.h"
#include "screens/chat/EffectSpawnLocationProvider.h"

#include <QColor>
#include <QQmlComponent>

/// Keeps the end of a growing list in view.
class ScrollAutoScroller : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect)
    Q_PROPERTY(QQuickItem* content MEMBER content)
public:
    void UpdateContentPos() const;

    /// A Flickable.
    QPointer<QQuickItem> scrollRect;
    QPointer<QQuickItem> content;
};

/// The chat of a room: sends the player's lines, and shows those of the others in a history and at their seats.
class ChatManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* chatPanel MEMBER chatPanel)
    /// A TextInput; it may come after the start, when the panel is first shown.
    Q_PROPERTY(QQuickItem* chatField READ ChatField WRITE SetChatField NOTIFY chatFieldChanged)
    Q_PROPERTY(ScrollAutoScroller* autoScroller MEMBER autoScroller)
    /// An item with a `text`, which it must show literally, and the `turnIndex` of the seat it stands by. Its
    /// `ChatTextEffect` says how long it stays.
    Q_PROPERTY(QQmlComponent* chatBubbleTemplate MEMBER chatBubbleTemplate)
    /// The history, oldest first. Show it literally.
    Q_PROPERTY(QStringList lines MEMBER _lines NOTIFY linesChanged)
public:
    Q_INVOKABLE virtual void SendChatMessage();
    Q_INVOKABLE void ToggleChatPanel();

    QQuickItem* ChatField() const { return chatField; }
    /// Lets the field take only the characters of a name.
    void SetChatField(QQuickItem* field);

    QPointer<QQuickItem> chatPanel;
    QPointer<QQuickItem> chatField;
    QPointer<ScrollAutoScroller> autoScroller;
    QPointer<QQmlComponent> chatBubbleTemplate;

signals:
    void linesChanged();
    void chatFieldChanged();

protected:
    void OnCreate() override;
    /// Another player's line appears at their seat while the panel is hidden.
    virtual void ShowChatBubble(const ChatData& chat);

    /// Sends and empties the field, unless it is empty or there is no connection.
    void Send(int senderIndex, EEmitType audience);
    static QString LineOf(const ChatData& chat) { return chat.senderName + " : " + chat.chatMessage; }

private:
    void HandleLine(const ChatData& chat);
    void HandleHistory(const ChatHistory& history);
    /// The bubble points of the seats, in seat order.
    void TakeSpawnLocations(const PlayerList& seats);

    QStringList _lines;
    QList<QPointer<EffectSpawnLocationProvider>> _effectSpawnLocationProviders;
    qsizetype _totalMessageReceived = 0;
};

/// Chat with everyone who is online; it shows only the latest line.
class WorldChatManager : public ChatManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString worldChatText MEMBER _worldChatText NOTIFY worldChatChanged)
    Q_PROPERTY(QColor worldChatColor MEMBER _worldChatColor NOTIFY worldChatChanged)
public:
    void SendChatMessage() override { Send(0, EEmitType::World); }

signals:
    void worldChatChanged();

protected:
    void OnStart() override;
    void ShowChatBubble(const ChatData& chat) override;

private:
    QString _worldChatText;
    QColor _worldChatColor;
};
