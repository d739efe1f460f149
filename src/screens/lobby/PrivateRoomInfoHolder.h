#pragma once

#include "engine/scene/SceneComponent.h"
#include "services/profile/Profile.h"

namespace Networking {

/// One seat card of a lobby: fetches and shows the profile of the player in that seat.
class PrivateRoomInfoHolder : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool occupied READ IsOccupied NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool canKick READ CanKick NOTIFY changed)
    Q_PROPERTY(QString userName READ UserName NOTIFY changed)
    Q_PROPERTY(QUrl picture READ Picture NOTIFY changed)
    Q_PROPERTY(QString frameId READ FrameId NOTIFY changed)
public:
    /// `isHost` says whether the local player is the room's host.
    void FetchProfileWithId(const QString& id, bool isHost, bool isLocalPlayer);
    void Disable();
    /// Asks before it removes the player.
    Q_INVOKABLE void Kick();
    Q_INVOKABLE void OpenProfile();

    /// Empty when the card shows nobody.
    const QString& ProfileId() const { return _profileId; }
    bool IsOccupied() const { return !_profileId.isEmpty(); }
    bool IsLoading() const { return IsOccupied() && !_shown.profileFullData; }
    bool CanKick() const { return _shown.profileFullData && _isHost && !_isLocalPlayer; }
    QString UserName() const;
    QUrl Picture() const { return _shown.profileSprite; }
    QString FrameId() const;

signals:
    void changed();
    /// The host has confirmed that this player is to go.
    void kickSent(const QString& playerId);

protected:
    void OnDestroy() override { _profileInfo.clear(); }

private:
    struct PlayerInfo {
        KelvoPlugins::ProfilePtr profileFullData;
        QUrl profileSprite;
    };

    Routine Fetch(QString id);

    /// Shared by all cards, since players change cards as others come and go.
    static inline QHash<QString, PlayerInfo> _profileInfo;

    PlayerInfo _shown;
    QString _profileId;
    bool _isHost = false;
    bool _isLocalPlayer = false;
};

} // namespace Networking
