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
    virtual void SetData(const QVariant& entry) {
        if (const auto player = entry.value<KelvoPlugins::ProfilePtr>())
            SetPlayerData(player);
    }
    /// A picture that does not come leaves the default one.
    void SetPlayerData(const KelvoPlugins::ProfilePtr& data) { ShowPlayer(data); }
    Q_INVOKABLE void Open() { OpenProfile(); }
};

/// A search result that also tells whether the player is a favourite.
class ProfileListView : public PlayerSearched {
    Q_OBJECT
    QML_ELEMENT
    /// A language key; empty for a player who is no friend.
    Q_PROPERTY(QString fav MEMBER _fav NOTIFY changed)
public:
    void SetData(const QVariant& entry) override {
        if (const auto player = entry.value<KelvoPlugins::ProfilePtr>())
            AssignProfileData(player);
    }
    void AssignProfileData(const KelvoPlugins::ProfilePtr& playerData) {
        using KelvoPlugins::EFriendType;
        const EFriendType relation = KelvoPlugins::Friends::GetFriendTypeFromID(playerData->id);
        _fav = relation == EFriendType::Favorite ? "Favorite" : relation == EFriendType::Normal ? "Add Favorite" : "";
        SetPlayerData(playerData);
    }

private:
    QString _fav;
};
