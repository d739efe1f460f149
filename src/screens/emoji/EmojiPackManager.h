#pragma once

#include "foundation/objects/SingletonBehaviour.h"

#include <QQmlListProperty>

/// One emoji: its picture and the template of its popup.
class EmojiData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString emojiName MEMBER emojiName NOTIFY emojiNameChanged)
    /// A file of assets/art.
    Q_PROPERTY(QString previewSprite MEMBER previewSprite NOTIFY previewSpriteChanged)
    Q_PROPERTY(QQmlComponent* emojiTemplate MEMBER emojiTemplate)
public:
    QString emojiName;
    /// Stamped by its pack.
    QString emojiPackName;
    QString previewSprite;
    QPointer<QQmlComponent> emojiTemplate;

signals:
    void emojiNameChanged();
    void previewSpriteChanged();
};

/// A named, ordered set of emoji.
class EmojiPack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString packName MEMBER packName)
    Q_PROPERTY(QQmlListProperty<EmojiData> emojiData READ Entries)
    Q_CLASSINFO("DefaultProperty", "emojiData")
public:
    void Initialize();
    QString GetPackName() const { return packName; }
    /// Null when the pack has none of that name.
    EmojiData* GetEmojiData(const QString& emojiName);

    QString packName;
    QList<EmojiData*> emojiData;

private:
    QQmlListProperty<EmojiData> Entries() { return {this, &emojiData}; }

    bool initialized = false;
};

/// The emoji packs of a game scene. It ends with its scene.
class EmojiPackManager : public SingletonBehaviour<EmojiPackManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<EmojiPack> emojiPacks READ Packs)
    Q_CLASSINFO("DefaultProperty", "emojiPacks")
public:
    const QList<EmojiPack*>& AllUnlockedEmojiPack() const { return _emojiPacks; }
    /// Answers at once, with null for an unknown emoji, and not at all for an unknown pack.
    void GetEmojiFromPack(const QString& emojiPackName, const QString& emojiName,
                          const Callback<EmojiData*>& onFound) const;

protected:
    void OnCreate() override;

private:
    QQmlListProperty<EmojiPack> Packs() { return {this, &_emojiPacks}; }

    QList<EmojiPack*> _emojiPacks;
};
