#pragma once

#include "board/seats/APlayer.h"

#include <QQmlComponent>

namespace NewSystem::GameplayEventsEffect {

/// Pops a happy or an unhappy face above a pawn to which something has happened; one at a time for each seat.
class EmojiShower : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// A WorldObject with a `face` and a DisableAfterTime.
    Q_PROPERTY(QQmlComponent* emojiTemplate MEMBER _emojiTemplate)
    Q_PROPERTY(QStringList happyFaces MEMBER _happyFaces)
    Q_PROPERTY(QStringList unhappyFaces MEMBER _unhappyFaces)
protected:
    void OnCreate() override;

private:
    void ShowEmoji(const QStringList& faces, const SceneComponent* piece);
    void ClearEmoji();

    QQmlComponent* _emojiTemplate = nullptr;
    QStringList _happyFaces;
    QStringList _unhappyFaces;
    QMap<EPlayerColor, QPointer<QQuickItem>> _spawnedEmoji;
    /// Not yet while a resumed game puts its finished pawns back.
    bool _emojiActive = false;
};

} // namespace NewSystem::GameplayEventsEffect
