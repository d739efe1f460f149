#pragma once

#include "match/seats/PlayerInformationShowerUI.h"

namespace NewSystem::Player {

/// Keeps a card filled from the name, picture and progress components of the seat that it is inside.
class APlayerInfoShower : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A card filler is one of its kinds")
    Q_PROPERTY(UI::PlayerInformationShowerUI* playerInformationShowerUI MEMBER _card)
public:
    void InitializeNameAndProfileImage();
    void OnProgressUpdated(float progress);
    virtual void OnGameStarted() = 0;

protected:
    explicit APlayerInfoShower(QString percentSign) : _percentSign(std::move(percentSign)) {}

    void OnStart() override;
    void RefreshImage();
    APlayer& Seat() const;

    QPointer<PlayerInformationShowerUI> _card;

private:
    void ShowName(const QString& name);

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
