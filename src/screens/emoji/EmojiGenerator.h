#pragma once

#include "screens/emoji/EmojiPackManager.h"
#include "screens/emoji/EmojiPlayer.h"

/// The button of one emoji, which cools down after each use.
class EmojiUIItem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double emojiPlayDelay MEMBER emojiPlayDelay)
    Q_PROPERTY(EmojiData* emoji READ Emoji NOTIFY emojiChanged)
    /// The share of the cool-down that is left.
    Q_PROPERTY(double fill MEMBER _fill NOTIFY fillChanged)
public:
    void InitializeItem(EmojiData* emoji, EmojiPlayer* player);
    Q_INVOKABLE void Send();
    EmojiData* Emoji() const { return _emojiData; }

    double emojiPlayDelay = 3;

signals:
    void emojiChanged();
    void fillChanged();

private:
    void SetFill(double fill);

    QPointer<EmojiData> _emojiData;
    QPointer<EmojiPlayer> _emojiPlayer;
    double _fill = 0;
};

/// Fills the emoji panel with a button for every emoji of every pack, once the scene has settled.
class EmojiGenerator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* emojiSpawnArea MEMBER EmojiSpawnArea)
    Q_PROPERTY(QQmlComponent* emojiItemTemplate MEMBER emojiItemTemplate)
public:
    QPointer<QQuickItem> EmojiSpawnArea;
    QPointer<QQmlComponent> emojiItemTemplate;

protected:
    void OnStart() override;

private:
    void GenerateButtons();
};
