#pragma once

#include "screens/players/PlayerView.h"
#include "social/friends/Friends.h"

/// A row of a friend list: follows the friend's presence, and answers or withdraws a request.
class FriendListView : public PlayerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant entry READ Entry WRITE SetData NOTIFY changed)
    Q_PROPERTY(bool isFriend READ IsFriend NOTIFY changed)
    Q_PROPERTY(bool isFavorite READ IsFavorite NOTIFY changed)
    Q_PROPERTY(bool canCancel READ CanCancel NOTIFY changed)
    Q_PROPERTY(bool canAnswer READ CanAnswer NOTIFY changed)
    Q_PROPERTY(bool canInvite READ CanInvite NOTIFY changed)
    /// A language key.
    Q_PROPERTY(QString presence READ Presence NOTIFY changed)
    Q_PROPERTY(bool inProgress MEMBER _inProgress NOTIFY changed)
public:
    QVariant Entry() const { return QVariant::fromValue(_friendDto); }
    /// Takes a FriendPtr.
    void SetData(const QVariant& entry);

    bool IsFriend() const { return IsFavorite() || _friendDto->FriendType == KelvoPlugins::EFriendType::Normal; }
    bool IsFavorite() const { return _friendDto->FriendType == KelvoPlugins::EFriendType::Favorite; }
    bool CanCancel() const { return _friendDto->FriendType == KelvoPlugins::EFriendType::RequestSent; }
    bool CanAnswer() const { return _friendDto->FriendType == KelvoPlugins::EFriendType::RequestReceived; }
    bool CanInvite() const { return IsFriend() && _friendDto->presenceStatus == KelvoPlugins::EPresenceStatus::Online; }
    QString Presence() const;

    void OpenProfile() override;
    Q_INVOKABLE void HandleAcceptButtonClicked() { Perform(KelvoPlugins::Friends::AcceptFriendRequest); }
    Q_INVOKABLE void HandleRejectButtonClicked() { Perform(KelvoPlugins::Friends::RejectFriendRequest); }
    Q_INVOKABLE void HandleCancelButtonClicked() { Perform(KelvoPlugins::Friends::CancelFriendRequest); }

protected:
    void OnCreate() override;
    void OnEnable() override { ClearProgress(); }

private:
    void Perform(KelvoPlugins::Friends::Action action);
    void ClearProgress();

    KelvoPlugins::FriendPtr _friendDto = std::make_shared<KelvoPlugins::FriendDto>();
    bool _inProgress = false;
};
