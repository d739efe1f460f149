#pragma once

#include "screens/players/PlayerView.h"
#include "social/friends/Friends.h"

/// A row of a friend list: follows the friend's presence, and answers or withdraws a request.
class FriendListView : public PlayerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant entry READ Entry WRITE SetData NOTIFY changed)
    /// The presence is shown: a friend, favourite or not.
    Q_PROPERTY(bool isFriend READ IsFriend NOTIFY changed)
    Q_PROPERTY(bool isFavorite READ IsFavorite NOTIFY changed)
    /// A language key; empty for a player who is no friend.
    Q_PROPERTY(QString fav MEMBER _fav NOTIFY changed)
    Q_PROPERTY(bool canCancel MEMBER _cancelGroup NOTIFY changed)
    Q_PROPERTY(bool canAnswer MEMBER _requestGroup NOTIFY changed)
    /// The friend is online, and so can be invited.
    Q_PROPERTY(bool canInvite MEMBER _inviteGroup NOTIFY changed)
    /// A language key.
    Q_PROPERTY(QString presence MEMBER _presence NOTIFY changed)
    Q_PROPERTY(bool presenceOnline MEMBER _presenceOnline NOTIFY changed)
    Q_PROPERTY(bool inProgress MEMBER _inProgress NOTIFY changed)
public:
    QVariant Entry() const { return QVariant::fromValue(_friendDto); }
    /// Takes a FriendPtr.
    virtual void SetData(const QVariant& entry);

    bool IsFriend() const { return _onlineStatus; }
    bool IsFavorite() const { return _favIcon; }

    void AssignFriendDto(const KelvoPlugins::FriendPtr& friendDto);
    void UpdatePresence(const KelvoPlugins::FriendDto& friendDto);
    void UpdateFriendsButton(KelvoPlugins::EFriendType friendType);
    void OnPresenceUpdated(KelvoPlugins::EPresenceStatus status);
    /// The relation `None` is looked up; the buttons follow only when `stats` are given.
    void UpdateUIView(const KelvoPlugins::ProfilePtr& playerData, const std::vector<KelvoPlugins::Career>* stats,
                      KelvoPlugins::EFriendType friendType);
    void DisableAllButtons();
    bool IsInProgress() const;
    void OnInternetChanged();

    void OpenProfile() override;
    Q_INVOKABLE void HandleAcceptButtonClicked();
    Q_INVOKABLE void HandleRejectButtonClicked();
    Q_INVOKABLE void HandleCancelButtonClicked();

protected:
    void OnCreate() override;
    void OnEnable() override { OnInternetChanged(); }

private:
    /// The entry is of the player whom the row shows.
    bool IsSamePlayer(const KelvoPlugins::FriendPtr& entry) const;
    void Perform(KelvoPlugins::Friends::Action action, KelvoPlugins::EFriendType relationAfter);

    KelvoPlugins::FriendPtr _friendDto = std::make_shared<KelvoPlugins::FriendDto>();
    KelvoPlugins::EFriendType _friendType = KelvoPlugins::EFriendType::NotFriend;
    QString _fav;
    QString _presence = "offline";
    bool _favIcon = false;
    bool _presenceOnline = false;
    bool _cancelGroup = false;
    bool _requestGroup = false;
    bool _inviteGroup = false;
    bool _onlineStatus = false;
    bool _inProgress = false;
};
