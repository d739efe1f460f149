#pragma once

#include "engine/scene/SceneComponent.h"
#include "screens/players/RowList.h"

namespace KelvoPluginImplementation::FriendsUI {

enum class EFriendTab { all, fav, normal, sent, received, none };

/// Feeds the Friends page with the list of its open tab.
class FriendsLister : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowList* rows READ Rows CONSTANT)
    /// A language key.
    Q_PROPERTY(QString friendsInviteText READ FriendsInviteText NOTIFY accountChanged)
public:
    RowList* Rows() { return &_rows; }
    QString FriendsInviteText() const;

    /// Takes an EFriendTab.
    Q_INVOKABLE void OpenFriendTab(int tab);
    Q_INVOKABLE void InviteFriends();

signals:
    void accountChanged();
    /// The menu should wait that long at most, and then show the text.
    void loadingStarted(const QString& failureText, double seconds);
    void loadingEnded();

protected:
    void OnCreate() override;

private:
    void ShowCurrentTab();

    RowList _rows{this};
    EFriendTab _currentTab = EFriendTab::all;
};

} // namespace KelvoPluginImplementation::FriendsUI
