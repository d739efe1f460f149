#pragma once

// The components that give an adventure pawn its look. Each sits on the pawn's own object.

#include "board/adventure/AdventureCharacters.h"
#include "board/pawns/APawnStateHolder.h"
#include "board/pawns/IInteractionHighlighter.h"
#include "board/pawns/IVisualLoader.h"
#include "engine/scene/IEventRegistrationHandler.h"
#include "engine/scene/StateAnimator.h"
#include "engine/world/WorldObject.h"

/// Puts the seat's character into the pawn: the one that its pawn item names, else the player's stored choice, else
/// the pawn's own.
class AdventureVisualLoader : public SceneComponent, public IVisualLoader {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* playerSpawnLoc MEMBER _playerSpawnLoc)
    Q_PROPERTY(CharacterScriptable* characterScriptable MEMBER _characterScriptable NOTIFY characterChanged)
public:
    void LoadVisuals() override;

signals:
    void characterChanged();

protected:
    void OnStart() override { LoadVisuals(); }

private:
    QQuickItem* _playerSpawnLoc = nullptr;
    QPointer<CharacterScriptable> _characterScriptable;
    QPointer<QQuickItem> _model;
};

/// Spins a character that meets a snake, by the animator's states "Rotate" and "ReverseRotate" in turn.
class HitEffectSimulator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StateAnimator* animator MEMBER _animator)
public:
    void PlayHitEffect() { PlayHitEffect(std::exchange(_reverseRotate, !_reverseRotate)); }
    void PlayHitEffect(bool rotateReverse);

private:
    StateAnimator* _animator = nullptr;
    bool _reverseRotate = false;
};

/// The state of a character, which spins at both ends of a snake's bite.
class AdventureStateHolder : public APawnStateHolder {
    Q_OBJECT
    QML_ELEMENT
public:
    void HandleSteppedOnGoodPlatform(EPlatformMove) override {}
    void HandleSteppedOnBadPlatform(EPlatformMove) override;
};

/// Plays the animator's state that is named like the pawn's movement state, and now and then "Blink" while it is idle.
class PlayerAnimationHandler : public SceneComponent, public IEventRegistrationHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StateAnimator* animator MEMBER _animator)
public:
    void RegisterEvents() override;
    void UnRegisterEvents() override;

protected:
    void OnCreate() override;
    void OnDestroy() override { UnRegisterEvents(); }

private:
    void Play(PawnMovementState state);

    StateAnimator* _animator = nullptr;
    QPointer<APawnStateHolder> _aPawnStateHolder;
};

/// The tap-me marker of a character.
class AdventureHighlight : public IInteractionHighlighter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WorldObject* highlight MEMBER _highlight)
    Q_PROPERTY(bool selectable MEMBER _selectable NOTIFY changed)
    /// Which of the marker's two looks to use: the first seat's, or that of the others.
    Q_PROPERTY(bool isLocalSeat MEMBER _isLocalSeat NOTIFY changed)
public:
    void EnableInteractionHighLight(bool value) override;

signals:
    void changed();

protected:
    void OnStart() override { EnableInteractionHighLight(false); }

private:
    WorldObject* _highlight = nullptr;
    bool _selectable = false;
    bool _isLocalSeat = true;
};
