#pragma once

#include "board/items/ItemResolver.h"

#include <QUrl>

/// A frame item. Its object name is the item's identifier.
class AvatarFrameData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl frameSprite MEMBER frameSprite)
public:
    QString frameName() const { return objectName(); }

    QUrl frameSprite;
};

/// Knows which avatar frame is equipped, and finds a frame's picture.
class AvatarFrameManager : public SingletonBehaviour<AvatarFrameManager>, private ItemResolver<AvatarFrameData> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AvatarFrameData* defaultFrame MEMBER defaultItem)
public:
    AvatarFrameManager() : ItemResolver("Frame") {}

    QString GetCurrentEquippedFrameId() const { return EquippedId(); }

    QUrl GetAvatarFrameWithId(const QString& id) const {
        const AvatarFrameData* frame = Resolve(id);
        return frame ? frame->frameSprite : QUrl();
    }

    /// `id` if it names a known frame, else the default's identifier: what an Avatar takes as its `frameId`.
    QString KnownFrameId(const QString& id) const {
        const AvatarFrameData* frame = Resolve(id);
        return frame ? frame->frameName() : QString();
    }
};
