#pragma once

#include "engine/scene/IEventRegistrationHandler.h"
#include "match/seats/PlayerInformationShowerUI.h"

class ITurnHandler;
namespace NewSystem::PlayerProgressCalculator {
class PlayerProgressCalculator;
}

namespace NewSystem::Player {

/// Keeps a card filled from the name, picture and progress components of the seat that it is inside.
class APlayerInfoShower : public SceneComponent, public IEventRegistrationHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A card filler is one of its kinds")
    Q_PROPERTY(UI::PlayerInformationShowerUI* playerInformationShowerUI MEMBER _card)
public:
    void InitializeNameAndProfileImage();
    void OnProgressUpdated(float progress);
    virtual void OnGameStarted() = 0;

    /// The seat's progress and the match's start.
    void RegisterEvents() override;
    void UnRegisterEvents() override;

protected:
    explicit APlayerInfoShower(QString percentSign) : _percentSign(std::move(percentSign)) {}

    void OnStart() override;
    void OnDestroy() override { UnRegisterEvents(); }
    void RefreshImage();
    APlayer& Seat() const;

    QPointer<PlayerInformationShowerUI> _card;

private:
    void ShowName(const QString& name);

    QPointer<NewSystem::PlayerProgressCalculator::PlayerProgressCalculator> _progressCalculator;
    QPointer<ITurnHandler> _turnHandler;
    const QString _percentSign;
    QString _playerName = QStringLiteral("Player");
};

/// Fills the card that is placed with its seat.
class ClassicPlayerInfoShower : public APlayerInfoShower {
    Q_OBJECT
    QML_ELEMENT
public:
    ClassicPlayerInfoShower() : APlayerInfoShower("%") {}

    void OnGameStarted() override { InitializeNameAndProfileImage(); }
    /// The profile of the seat's online player has arrived.
    void HandleProfileDownloaded(const QString& id, const QString& name);
};

/// Fills the card that an adventure map keeps for the seat.
class AdventurePlayerInfoShower : public APlayerInfoShower {
    Q_OBJECT
    QML_ELEMENT
public:
    AdventurePlayerInfoShower() : APlayerInfoShower(" %") {}

    void OnGameStarted() override { RefreshImage(); }

protected:
    /// Unless it was given a card, takes the scene's card of its turn index.
    void OnStart() override;
};

} // namespace NewSystem::Player

using NewSystem::Player::AdventurePlayerInfoShower;
using NewSystem::Player::APlayerInfoShower;
using NewSystem::Player::ClassicPlayerInfoShower;
