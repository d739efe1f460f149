#pragma once

#include "screens/players/PlayerView.h"
#include "social/friends/Friends.h"

/// A row of the search results.
class PlayerSearched : public PlayerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant entry READ Entry WRITE SetData NOTIFY changed)
public:
    QVariant Entry() const { return QVariant::fromValue(Player()); }
    /// Takes a ProfilePtr.
    void SetData(const QVariant& entry) {
        if (const auto player = entry.value<KelvoPlugins::ProfilePtr>())
            ShowPlayer(player);
    }
};

/// A search result that also tells whether the player is a favourite.
class ProfileListView : public PlayerSearched {
    Q_OBJECT
    QML_ELEMENT
    /// A language key; empty for a player who is no friend.
    Q_PROPERTY(QString fav READ Fav NOTIFY changed)
public:
    QString Fav() const {
        using KelvoPlugins::EFriendType;
        const EFriendType relation = KelvoPlugins::Friends::GetFriendTypeFromID(PlayerId());
        return relation == EFriendType::Favorite ? "Favorite" : relation == EFriendType::Normal ? "Add Favorite" : "";
    }
};
