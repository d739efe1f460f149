#pragma once

#include "engine/scene/IEventRegistrationHandler.h"
#include "foundation/objects/SingletonBehaviour.h"
#include "match/seats/IRoomProfiles.h"
#include "online/protocol/RoomInfo.h"
#include "online/socket/SocketHandler.h"
#include "services/profile/Profile.h"

#include <QHash>

namespace NewSystem::GameRelated {

/// Keeps the profiles and pictures of the people in the online room, and fetches what is missing.
class RoomPlayerHandler : public SingletonBehaviour<RoomPlayerHandler>,
                          public IRoomProfiles,
                          public IEventRegistrationHandler {
    Q_OBJECT
    QML_ELEMENT
public:
    static RoomPlayerHandler* GetInstance() { return Instance(); }

    /// All pictures of the last started room have arrived, or an unfinished game has been found.
    bool DataFetched() const { return _dataFetched; }
    void SetDataFetched(bool fetched) { _dataFetched = fetched; }

    void UpdateAllProfileData(const RoomInfo& room) { StartRoutine(FetchRoom(room.roomPlayers)); }
    /// For a player who cannot be found, only `onMissing` is called.
    void GetProfileWithId(const QString& id, Callback<KelvoPlugins::ProfilePtr> onProfileFetched,
                          Callback<> onMissing = {});
    void GetProfileNameForId(const QString& id, Callback<std::optional<QString>> onAnswer) override;
    void GetProfileSpriteForId(const QString& id, Callback<Sprite> onSpriteReady) override;

    /// The room's socket events.
    void RegisterEvents() override;
    void UnRegisterEvents() override;

protected:
    void OnStart() override;
    void OnDestroy() override { UnRegisterEvents(); }

private:
    Routine FetchRoom(QStringList ids);
    Routine FetchProfile(QString id, Callback<KelvoPlugins::ProfilePtr> onProfileFetched, Callback<> onMissing);

    QHash<QString, Sprite> _userSpriteDictionary;
    QHash<QString, KelvoPlugins::ProfilePtr> _profileDictionary;
    QPointer<SocketHandler> _socketHandler;
    bool _dataFetched = false;
};

} // namespace NewSystem::GameRelated

using NewSystem::GameRelated::RoomPlayerHandler;
