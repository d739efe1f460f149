#pragma once

#include "engine/core/Callback.h"

#include <QObject>

namespace Deeplinking {

/// Builds the links with which players invite each other, and reads the ones with which the app is opened.
class DeepLinkingManager : public QObject {
    Q_OBJECT
public:
    static DeepLinkingManager* Events();

    static QString GetDynamicLink(const QString& roomName, const QString& gameName);
    static QString GetDynamicLinkFriends(const QString& id);
    static QString GetDynamicLinkOfFriends(const QString& userId) { return GetDynamicLinkFriends(userId); }
    static void GetShortDynamicLink(const QString& parameter, const QString& value, Callback<QString> onSuccess,
                                    Callback<QString> onFailure);
    static void GetShortDynamicLinkOfFriends(const QString& userId, Callback<QString> onSuccess,
                                             Callback<QString> onFailure);
    /// It names the room only, not its game.
    static void GetShortDynamicForRoom(const QString& roomName, Callback<QString> onSuccess,
                                       Callback<QString> onFailure);

    /// The first value of that key as it stands, not decoded; empty without one.
    static QString GetValueOfParameterInUrl(const QString& deepLink, const QString& parameterName);
    static QString GetRoomFromDeepLinkURL(const QString& deepLink);
    static QString GetGameNameFromDeepLinkURL(const QString& deepLink);

    // The latest link and its values. A room or a friend that is not a whole number counts as absent.
    static QString GetDeepLink() { return Events()->_latestLink; }
    static QString GetDeepLinkRoom();
    static QString GetGameNameRoom() { return GetGameNameFromDeepLinkURL(GetDeepLink()); }
    static QString GetDeepLinkFriends();
    /// True once for each link that names a room, and likewise a friend: the caller is the one to serve it.
    static bool ClaimRoom() { return std::exchange(Events()->_roomWaits, false); }
    static bool ClaimFriend() { return std::exchange(Events()->_friendWaits, false); }

    /// Takes a link in any of its forms: plain, long or short. A short link that cannot be read is read again once
    /// the network is back, unless another link has come by then.
    static void OpenLink(const QString& link);
    static void HandleDeepLinkUrl(const QString& deepLink);
    static void TestDynamicLinkReceived(const QString& param, const QString& value);

signals:
    /// For every link; `room` is empty when it names none.
    void onRoomFromDeepLink(const QString& room);
    void onFriendFromDeepLink(const QString& playerId);

private:
    void KeepForTheNetwork(const QString& link, int opened);

    QString _latestLink;
    QString _unreadLink;
    int _openedLinks = 0;
    bool _watchingNetwork = false;
    bool _roomWaits = false;
    bool _friendWaits = false;
};

} // namespace Deeplinking

using Deeplinking::DeepLinkingManager;
