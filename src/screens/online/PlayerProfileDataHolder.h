#pragma once

#include "match/seats/PlayerInfoShowers.h"
#include "match/seats/ProfileEffect.h"
#include "services/records/ProfileFullData.h"

namespace NewSystem::Player {

/// Beside a seat of an online match: asks for its player's profile until it is there, and opens the profile card.
class PlayerProfileDataHolder : public SceneComponent, public IProfileOpener {
    Q_OBJECT
    QML_ELEMENT
    /// Is told when the profile has arrived.
    Q_PROPERTY(NewSystem::Player::ClassicPlayerInfoShower* infoShower MEMBER _infoShower)
public:
    void OpenPlayerProfile() override;
    void TryFetchingProfile();
    /// Fills the seat's missing player id from the room.
    bool TryAssigningID();

signals:
    void OnProfileDownloaded(const KelvoPlugins::ProfilePtr& profile);

protected:
    void OnStart() override;

private:
    KelvoPlugins::ProfilePtr _profileFullData;
    QPointer<APlayer> _player;
    QPointer<ClassicPlayerInfoShower> _infoShower;
    bool _fetchInProgress = false;
};

} // namespace NewSystem::Player
