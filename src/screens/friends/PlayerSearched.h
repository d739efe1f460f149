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

/// A row of the simple player search, which also tells a favourite from another friend.
class ProfileListView : public PlayerSearched {
    Q_OBJECT
    QML_ELEMENT
    /// A mouse area whose clicks open the player's card.
    Q_PROPERTY(QQuickItem* profileViewButton MEMBER profileViewButton)
    /// A language key, "Favorite" or "Remove Favorite" by the relation; empty for a player who is no friend.
    Q_PROPERTY(QString fav MEMBER _fav NOTIFY changed)
public:
    void SetData(const QVariant& entry) override {
        if (const auto player = entry.value<KelvoPlugins::ProfilePtr>())
            AssignProfileData(player);
    }
    void AssignProfileData(const KelvoPlugins::ProfilePtr& playerData) {
        using KelvoPlugins::EFriendType;
        const EFriendType relation = KelvoPlugins::Friends::GetFriendTypeFromID(playerData->id);
        _fav = relation == EFriendType::Favorite ? "Favorite" : relation == EFriendType::Normal ? "Remove Favorite" : "";
        SetPlayerData(playerData);
    }

protected:
    void OnCreate() override {
        if (profileViewButton)
            connect(profileViewButton, SIGNAL(clicked(QQuickMouseEvent*)), this, SLOT(OnProfileViewButtonClicked()));
    }

private slots:
    void OnProfileViewButtonClicked() { OpenProfile(); }

private:
    QPointer<QQuickItem> profileViewButton;
    QString _fav;
};
