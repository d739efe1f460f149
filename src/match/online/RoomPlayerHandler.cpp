/*
 * Caches profiles and pictures by player id for the online room. A started game refills both
 * caches through FetchRoom after a short wait; the getters answer from them at once, or ask
 * Profile and answer later, so callers must cope with both. _dataFetched tells when the room's
 * pictures are complete, and goes back to false when the main menu loads, though the caches stay.
 */
#include "match/online/RoomPlayerHandler.h"

#include "engine/scene/SceneManager.h"
#include "foundation/Constant.h"
#include "foundation/timing/GameWait.h"
#include "online/socket/SocketHandler.h"

using KelvoPlugins::Profile;
using KelvoPlugins::ProfilePtr;
using KelvoPlugins::RequestError;

void RoomPlayerHandler::OnStart() {
    connect(SceneManager::Events(), &SceneManager::sceneLoaded, this, [this](int index) {
        if (index == Constant::MAIN_MENU_SCENE)
            _dataFetched = false;
    });
    _socketHandler = SocketHandler::GetInstance();
    RegisterEvents();
}

void RoomPlayerHandler::RegisterEvents() {
    if (!_socketHandler)
        return;
    // Dropping the old connections first keeps a repeated registration from handling each event
    // twice. The scene connection has another sender and is untouched.
    UnRegisterEvents();
    connect(_socketHandler, &SocketHandler::gameStartEvent, this, [this](const RoomInfo& room) {
        GameWait::Wait(
            this, "UpdateAllProfileData", [this, room] { UpdateAllProfileData(room); }, 1);
    });
    connect(_socketHandler, &SocketHandler::previousRoomFoundEvent, this,
            [this](const Networking::ReconnectInfo& record) {
                if (record.room)
                    _dataFetched = true;
            });
}

void RoomPlayerHandler::UnRegisterEvents() {
    if (_socketHandler)
        disconnect(_socketHandler, nullptr, this, nullptr);
}

// The ids are taken by value because the coroutine can outlive the caller's list.
Routine RoomPlayerHandler::FetchRoom(QStringList ids) {
    const auto profiles = co_await Profile::GetProfileListFromIDs_Async(ids);
    if (!profiles)
        co_return;
    // The old entries go only once the new list is there, so a failed request leaves the caches
    // and the flag as they were.
    _userSpriteDictionary.clear();
    _profileDictionary.clear();
    _dataFetched = false;
    for (const ProfilePtr& profile : *profiles) {
        if (!profile)
            continue;
        const Callback<Sprite> store(this, [this, id = profile->id, total = std::ssize(*profiles)](Sprite picture) {
            _userSpriteDictionary.insert(id, picture);
            // With 4 profiles the flag turns true at the fourth picture; if one fails, the size
            // stays at 3 and the flag stays false.
            _dataFetched = _userSpriteDictionary.size() == total;
            Log::Info(QStringLiteral("fetched profile count : %1").arg(_userSpriteDictionary.size()));
        });
        const KelvoPlugins::ErrorCallback report(this, [this](const RequestError& error) {
            Log::Info(
                QStringLiteral("profile fetch error , total profile fetched : %1").arg(_userSpriteDictionary.size()));
            error.Log();
        });
        // Stored before the picture is awaited, so the name can be looked up while the pictures
        // still load, one after another.
        _profileDictionary.insert(profile->id, profile);
        co_await Profile::GetProfileImageFromProfile_Async(profile.get(), store, report);
    }
    Log::Info(QStringLiteral("total profiles are : %1").arg(profiles->size()));
}

void RoomPlayerHandler::GetProfileWithId(const QString& id, Callback<ProfilePtr> onProfileFetched,
                                         Callback<> onMissing) {
    if (const ProfilePtr known = _profileDictionary.value(id))
        onProfileFetched(known);
    else
        StartRoutine(FetchProfile(id, std::move(onProfileFetched), std::move(onMissing)));
}

Routine RoomPlayerHandler::FetchProfile(QString id, Callback<ProfilePtr> onProfileFetched, Callback<> onMissing) {
    const ProfilePtr profile = co_await Profile::GetProfileFromId_Async(id);
    if (!profile) {
        onMissing();
        co_return;
    }
    _profileDictionary.insert(profile->id, profile);
    onProfileFetched(profile);
}

void RoomPlayerHandler::GetProfileNameForId(const QString& id, Callback<std::optional<QString>> onAnswer) {
    GetProfileWithId(id, {this, [onAnswer](const ProfilePtr& profile) { onAnswer(profile->name); }},
                     {this, [onAnswer] { onAnswer(std::nullopt); }});
}

void RoomPlayerHandler::GetProfileSpriteForId(const QString& id, Callback<Sprite> onSpriteReady) {
    if (_userSpriteDictionary.contains(id)) {
        onSpriteReady(_userSpriteDictionary.value(id));
        return;
    }
    const auto fetchPicture = [this, onSpriteReady](const ProfilePtr& profile) {
        // This picture goes only to the caller. Entries in _userSpriteDictionary are counted for
        // _dataFetched, so one added here could complete the count too early.
        Profile::GetProfileImageFromProfile_Async(profile.get(), onSpriteReady,
                                                  {this, [](const RequestError& error) { error.Log(); }});
    };
    // No handler for a missing player is given, so for an unknown id onSpriteReady is not called,
    // unlike GetProfileNameForId, which then answers nullopt.
    GetProfileWithId(id, {this, fetchPicture});
}
