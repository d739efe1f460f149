/*
 * Plays an emoji popup from growth to destruction. The caller sets its place and then opens it; a
 * routine grows it, waits and shrinks it, and the end of the shrink closes it. A caller may also
 * close it early.
 */
#include "screens/emoji/AEmoji.h"

#include "engine/scene/SceneObjects.h"
#include "engine/tween/Tweens.h"
#include "screens/emoji/EmojiCameraProvider.h"

void EmojiWithAnimation::Open() {
    Log::Info("open emoji by playing animation");
    StartRoutine(Play());
}

Routine EmojiWithAnimation::Play() {
    Item()->setScale(0);
    Tweens::Scale(Item(), 1, 0.3).SetEase(static_cast<QEasingCurve::Type>(ease));
    // The wait includes the growth, so the default time of 2 starts the shrink after 2.3 seconds.
    co_await Seconds(0.3 + effectActiveTime);
    Tweens::Scale(Item(), 0, 0.2).OnComplete({this, &EmojiWithAnimation::CLose});
}

void EmojiWithAnimation::CLose() {
    // An early close and the end of the shrink can both arrive here. A second completion signal
    // could make EmojiPlayer drop the entry of the same player's newer popup.
    if (IsDestroyed())
        return;
    Log::Info("close emoji");
    emit onEmojiPlayComplete();
    Destroy(Item());
}

void EmojiWithAnimation::SetEmojiPlayLocation(QPointF position) {
    if (!_emojiCameraProvider)
        _emojiCameraProvider = EmojiCameraProvider::Instance();
    QQuickItem* parent = _emojiCameraProvider ? _emojiCameraProvider->emojiSpawnParent.data() : nullptr;
    if (!parent) {
        Log::Info("An emoji needs an EmojiCameraProvider with a spawn parent in its scene; it stays where it was "
                  "made");
        return;
    }
    Log::Info(QStringLiteral("move this emoji to Pos : %1, %2").arg(position.x()).arg(position.y()));
    Item()->setParentItem(parent);
    // Subtracting the item's middle centres it: a popup 100 wide at 400 gets its left edge at 350.
    Item()->setPosition(parent->mapFromScene(position) - Item()->boundingRect().center());
}

void EmojiWithAnimation::SetEmojiBackgroundRotation(float rotation) {
    _backgroundRotation = rotation;
    emit backgroundRotationChanged();
}
