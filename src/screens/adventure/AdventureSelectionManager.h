#pragma once

#include "foundation/match/MatchEnums.h"
#include "screens/adventure/CharacterPickers.h"

/// The two seats, their names and characters, and the pawn count of an offline adventure match.
class AdventureSelectionManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AdventureCompSelectionManager* characterSelection MEMBER _characterSelection)
    /// Shown while the scene loads.
    Q_PROPERTY(QQuickItem* transition MEMBER _transition)
    Q_PROPERTY(int numberOfPawns MEMBER _numberOfPawns NOTIFY changed)
    /// One entry for each seat: its `name`, `isBot`, and the `picture` of its character.
    Q_PROPERTY(QVariantList seats READ Seats NOTIFY changed)
    /// The seat that is being given a character.
    Q_PROPERTY(int playerIndex MEMBER _playerIndex NOTIFY changed)
    Q_PROPERTY(bool editMode MEMBER _editMode NOTIFY changed)
    Q_PROPERTY(bool canPlay READ CanPlay NOTIFY changed)
public:
    Q_INVOKABLE void OnSelectPawn(int count);
    Q_INVOKABLE void OnNameEdit(int seat, const QString& name);
    /// From a human to the computer, or back.
    Q_INVOKABLE void PlayerToggle(int seat);
    /// Toggles both seats.
    Q_INVOKABLE void CheckFourBots();

    Q_INVOKABLE void setPlayerIndex(int seat);
    Q_INVOKABLE void saveCharacter();
    Q_INVOKABLE void IsEditMode(bool editing);

    /// Configures a match of two people on this device, or one against the computer.
    Q_INVOKABLE void OnPressedPlayAdventure();
    Q_INVOKABLE void OnPressedPlayAdventureBot();
    /// At once, without the scene loader.
    Q_INVOKABLE void LoadAdventureScene();

signals:
    void changed();

private:
    QVariantList Seats() const;
    bool CanPlay() const;
    void Configure(EGameMode mode);
    static void SeatHumanFirst();

    QPointer<AdventureCompSelectionManager> _characterSelection;
    QPointer<QQuickItem> _transition;
    int _numberOfPawns = 2;
    int _playerIndex = 0;
    bool _editMode = false;
};
