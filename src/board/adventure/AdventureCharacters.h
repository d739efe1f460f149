#pragma once

#include "board/adventure/SelectionHandler.h"
#include "board/items/ItemResolver.h"

/// An adventure character. Its `itemSprite` is the large picture; its texts are localisation keys.
class CharacterScriptable : public SelectableItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl characterAvatar MEMBER characterAvatar NOTIFY changed)
    Q_PROPERTY(QString characterTitle MEMBER CharacterTitle NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description NOTIFY changed)
    /// The figure that stands in a pawn.
    Q_PROPERTY(QQmlComponent* characterModel MEMBER characterModel)
    /// A pawn whose own character is this one.
    Q_PROPERTY(QQmlComponent* pawnTemplate MEMBER pawnTemplate NOTIFY changed)
public:
    QUrl characterAvatar;
    QString CharacterTitle;
    QString description;
    QQmlComponent* characterModel = nullptr;
    QQmlComponent* pawnTemplate = nullptr;
};

/// The characters, and which one each player has chosen. Slot 0 is the local player's.
class AdventureCharacterManager : public SelectionHandler {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Null for an unknown name.
    CharacterScriptable* Find(const QString& name) const { return Character(IndexOf(name)); }
    QUrl GetAvatarSprite(int index) const { return Character(index) ? Character(index)->characterAvatar : QUrl(); }
    QUrl GetMainSprite(int index) const { return Character(index) ? Character(index)->itemSprite : QUrl(); }

private:
    CharacterScriptable* Character(int index) const { return GetItemFromIndex<CharacterScriptable>(index); }
};

/// Knows which character is equipped in the inventory, and finds a character's pawn.
class AdventurePawnManager : public SingletonBehaviour<AdventurePawnManager>,
                             private ItemResolver<CharacterScriptable> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CharacterScriptable* defaultCharacter MEMBER defaultItem)
public:
    AdventurePawnManager() : ItemResolver("Character") {}

    QString GetCurrentEquippedPawnId() const { return EquippedId(); }
    QQmlComponent* GetPawnTemplateWithID(const QString& id) const {
        const CharacterScriptable* character = Resolve(id);
        return character ? character->pawnTemplate : nullptr;
    }
};
