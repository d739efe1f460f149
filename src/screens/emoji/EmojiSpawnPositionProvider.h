#pragma once

#include "engine/scene/SceneObjects.h"

/// Marks where a seat's emoji and speech bubbles appear: the middle of an item.
class EmojiSpawnPositionProvider : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* emojiSpawnPos MEMBER emojiSpawnPos)
public:
    /// In the window's coordinates.
    QPointF GetEmojiSpawnPos() const { return MiddleOf(emojiSpawnPos ? emojiSpawnPos.data() : Item()); }

    /// The point of a seat; the seat's own position when it marks none.
    static QPointF Of(const SceneComponent& seat) {
        const auto* provider = GetComponent<EmojiSpawnPositionProvider>(seat.Item());
        return provider ? provider->GetEmojiSpawnPos() : MiddleOf(seat.Item());
    }

    QPointer<QQuickItem> emojiSpawnPos;

private:
    static QPointF MiddleOf(const QQuickItem* item) { return item->mapToScene(item->boundingRect().center()); }
};
