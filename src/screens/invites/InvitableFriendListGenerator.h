/*
 * Declares the component behind the invite panel, which holds the friends in one list and shows
 * them through a RowList. The rows are a copy of that list's state for the view, so whatever
 * changes the list must call Reload afterwards.
 */
#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/panels/TweenPanelAnimator.h"
#include "online/protocol/RoomInfo.h"
#include "screens/players/RowList.h"
#include "social/friends/Friends.h"

namespace NewSystem::InviteSystem {

/// The invite-friends panel of the private rooms: the friends who are online and not in the player's room.
class InvitableFriendListGenerator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* friendInviteListAnimator MEMBER friendInviteListAnimator)
    Q_PROPERTY(RowList* rows READ Rows CONSTANT)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY listChanged)
public:
    Q_INVOKABLE void OpenInviteFriendList();
    Q_INVOKABLE void CloseInviteFriendsList();

    RowList* Rows() { return &_rows; }
    bool IsEmpty() const { return onlinePlayersList.empty(); }

signals:
    void listChanged();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void UpdateList(const KelvoPlugins::FriendList& friends);
    void OnRoomUpdate(const Networking::RoomInfo& room);
    void Reload();

    // Set from QML and cleared by itself when the panel is destroyed, hence the checks before
    // opening and closing.
    QPointer<TweenPanelAnimator> friendInviteListAnimator;
    // IsEmpty reads this directly, while listChanged tells the view to ask again.
    KelvoPlugins::FriendList onlinePlayersList;
    RowList _rows{this};
};

} // namespace NewSystem::InviteSystem
