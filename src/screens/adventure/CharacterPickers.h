#pragma once

#include "board/adventure/AdventureCharacters.h"

/// A row of the adventure characters, of which one is marked, for one slot of the character store.
class ACharacterPicker : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A picker is one of its kinds")
    Q_PROPERTY(QList<QObject*> characters READ Characters NOTIFY charactersChanged)
    /// The catalogue that the characters come from.
    Q_PROPERTY(SelectionHandler* store READ Store NOTIFY charactersChanged)
    Q_PROPERTY(int itemIndex MEMBER _itemIndex NOTIFY marksChanged)
    /// The characters that cannot be picked.
    Q_PROPERTY(QList<int> taken MEMBER _taken NOTIFY marksChanged)
public:
    Q_INVOKABLE virtual void Mark(int index);
    Q_INVOKABLE void SetCurrentSelectedPlayerIndex(int slot) { _characterIndex = slot; }
    Q_INVOKABLE void SaveSelectedCharacter();
    /// Marks the slot's saved character.
    Q_INVOKABLE void LoadCharacterFromSave();
    /// The large picture of the marked character.
    QUrl GETAvatarByIndex() const { return Store() ? Store()->GetMainSprite(_itemIndex) : QUrl(); }

signals:
    void charactersChanged();
    void marksChanged();

protected:
    void OnStart() override { emit charactersChanged(); }

    static AdventureCharacterManager* Store() { return FindInstance<AdventureCharacterManager>(); }

    QList<int> _taken;

private:
    static QList<QObject*> Characters();

    int _characterIndex = 0;
    int _itemIndex = 0;
};

/// The picker of the computer, local and online panels: a tap only marks.
class AdventureCompSelectionManager : public ACharacterPicker {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void ClearAdventureSaveLocal();
    Q_INVOKABLE void ClearAdventureSaveComputer();
    Q_INVOKABLE void LoadAdventureScene();
};

/// The picker of a private room: a tap chooses at once, and the room must hear of it.
class AdventuerPrivateSelectionManager : public ACharacterPicker {
    Q_OBJECT
    QML_ELEMENT
public:
    void Mark(int index) override;
    /// The character of each seat of the room; -1 for none.
    Q_INVOKABLE void UpdateSelectionCharacters(const QList<int>& chosen);
    /// Two seconds from now, without the scene loader.
    Q_INVOKABLE void LoadAdventureScene();

signals:
    /// For the room's character validator to send.
    void characterChosen(const QString& itemName);
};
