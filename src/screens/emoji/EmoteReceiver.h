#pragma once

#include "board/seats/APlayer.h"

/// Marks a seat as one whose player's emoji are shown; `EmojiPlayer` finds the seat itself.
class EmoteReceiver : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(APlayer* player MEMBER player)
public:
    QPointer<APlayer> player;
};
