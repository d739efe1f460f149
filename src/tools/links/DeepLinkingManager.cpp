/*
 * Builds deep links from query fields and takes opened links apart again. OpenLink hands a link to
 * the link service; on success HandleDeepLinkUrl stores the result as the latest link, sets the
 * claim flags and emits the signals, and on failure the link is kept until the network returns.
 * The getters without a link argument read the latest link, so it has to be stored before they are
 * called. This state sits in the single object behind Events().
 */
#include "tools/links/DeepLinkingManager.h"

#include "engine/core/Log.h"
#include "foundation/net/InternetConnectionTester.h"
#include "platform/Platform.h"
#include "platform/links/ILinkService.h"
#include "platform/net/Url.h"

namespace Deeplinking {

namespace {

// The same keys build and read links, so changing one makes existing links lose that value.
const QString roomNameParameterKey = "roomname";
const QString gameNameParameterKey = "gamename";
const QString friendRequestParameterKey = "friend";

ILinkService& Service() {
    static const auto service = ILinkService::Create();
    return *service;
}

QString DeepLink(const HttpFields& fields) {
    return Url::WithQuery(Platform::ServerUrl("play"), fields);
}

// 12 comes back as 12, while 12a and 3000000000, which is beyond int, come back empty.
QString IfWholeNumber(const QString& text) {
    bool isNumber = false;
    text.toInt(&isNumber);
    return isNumber ? text : QString();
}

} // namespace

DeepLinkingManager* DeepLinkingManager::Events() {
    static DeepLinkingManager events;
    return &events;
}

QString DeepLinkingManager::GetDynamicLink(const QString& roomName, const QString& gameName) {
    return Service().LongLink(DeepLink({{roomNameParameterKey, roomName}, {gameNameParameterKey, gameName}}));
}

QString DeepLinkingManager::GetDynamicLinkFriends(const QString& id) {
    return Service().LongLink(DeepLink({{friendRequestParameterKey, id}}));
}

void DeepLinkingManager::GetShortDynamicLink(const QString& parameter, const QString& value,
                                             Callback<QString> onSuccess, Callback<QString> onFailure) {
    Service().Shorten(DeepLink({{parameter, value}}), std::move(onSuccess),
                      {Events(), [onFailure](const QString& error) { onFailure("fault " + error); }});
}

void DeepLinkingManager::GetShortDynamicLinkOfFriends(const QString& userId, Callback<QString> onSuccess,
                                                      Callback<QString> onFailure) {
    GetShortDynamicLink(friendRequestParameterKey, userId, std::move(onSuccess), std::move(onFailure));
}

void DeepLinkingManager::GetShortDynamicForRoom(const QString& roomName, Callback<QString> onSuccess,
                                                Callback<QString> onFailure) {
    GetShortDynamicLink(roomNameParameterKey, roomName, std::move(onSuccess), std::move(onFailure));
}

QString DeepLinkingManager::GetValueOfParameterInUrl(const QString& deepLink, const QString& parameterName) {
    // For play?roomname=42&gamename=chess the part after the question mark splits into two fields,
    // and roomname gives 42. A field with a second equals sign has three sides and is passed over.
    for (const QString& field : deepLink.section('?', 1, 1).split('&')) {
        if (const QStringList sides = field.split('='); sides.size() == 2 && sides[0] == parameterName)
            return sides[1];
    }
    return {};
}

QString DeepLinkingManager::GetRoomFromDeepLinkURL(const QString& deepLink) {
    return GetValueOfParameterInUrl(deepLink, roomNameParameterKey);
}

QString DeepLinkingManager::GetGameNameFromDeepLinkURL(const QString& deepLink) {
    return GetValueOfParameterInUrl(deepLink, gameNameParameterKey);
}

QString DeepLinkingManager::GetDeepLinkRoom() {
    return IfWholeNumber(GetRoomFromDeepLinkURL(GetDeepLink()));
}

QString DeepLinkingManager::GetDeepLinkFriends() {
    return IfWholeNumber(GetValueOfParameterInUrl(GetDeepLink(), friendRequestParameterKey));
}

void DeepLinkingManager::OpenLink(const QString& link) {
    Log::Info("Dynamic link");
    Log::Info("args string " + link);
    DeepLinkingManager& self = *Events();
    self._unreadLink.clear();
    // Each opening gets its own number, which lets a late failure be matched to its link.
    const auto keep = [link, opened = ++self._openedLinks](const QString& error) {
        Log::Error("The link cannot be read now: " + error);
        Events()->KeepForTheNetwork(link, opened);
    };
    Service().Unwrap(link, {&self, [](const QString& deepLink) { HandleDeepLinkUrl(deepLink); }}, {&self, keep});
}

void DeepLinkingManager::KeepForTheNetwork(const QString& link, int opened) {
    // If opening 1 fails after opening 2 began, 1 differs from 2 and the old link is dropped.
    if (opened != _openedLinks) // A later link has come meanwhile.
        return;
    _unreadLink = link;
    // The connection is made once; later failures only replace the kept link.
    if (std::exchange(_watchingNetwork, true))
        return;
    connect(InternetConnectionTester::Events(), &InternetConnectionTester::onInternetAvailable, this, [this] {
        // Emptied before reopening, so another signal finds nothing, and a new failure can store
        // the link again.
        if (const QString link = std::exchange(_unreadLink, {}); !link.isEmpty())
            OpenLink(link);
    });
}

void DeepLinkingManager::HandleDeepLinkUrl(const QString& deepLink) {
    DeepLinkingManager& self = *Events();
    self._latestLink = deepLink;
    // The flags are set before the signals go out, so a receiver can claim at once.
    self._roomWaits = !GetDeepLinkRoom().isEmpty();
    self._friendWaits = !GetDeepLinkFriends().isEmpty();
    if (self._friendWaits)
        emit self.onFriendFromDeepLink(GetDeepLinkFriends());
    emit self.onRoomFromDeepLink(GetDeepLinkRoom());
}

void DeepLinkingManager::TestDynamicLinkReceived(const QString& param, const QString& value) {
    HandleDeepLinkUrl(DeepLink({{param, value}}));
}

} // namespace Deeplinking
