#pragma once

#include "engine/scene/SceneComponent.h"
#include "online/protocol/ChatRecords.h"
#include "screens/emoji/AEmoji.h"

#include <QHash>

class EmojiData;

/// Sends the player's emoji, and shows everyone's at their seats: one popup for each player at a time.
class EmojiPlayer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    void SendEmojiAndPlay(EmojiData* emoji);

protected:
    void OnCreate() override;

private:
    void HandleEmojiReceived(const EmojiServerData& received);
    void PlayEmoji(EmojiData* emoji, const QString& playerId);
    void ClosePopupOf(const QString& playerId);
    void HandleGameComplete();
    void ClosePanel() const;

    QHash<QString, QPointer<AEmoji>> _currentPlayingEmojis;
};
