#pragma once

#include "engine/scene/SceneComponent.h"
#include "screens/players/RowList.h"
#include "services/login/LoginRecords.h"
#include "social/friends/FriendEvent.h"

class FriendListView;

namespace KelvoPluginImplementation::FriendsUI {

enum class EFriendTab { all, fav, normal, sent, received, none };

/// Feeds the Friends page with the list of its open tab.
class FriendsLister : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowList* rows READ Rows CONSTANT)
    Q_PROPERTY(int currentTab READ CurrentTab NOTIFY listed)
    Q_PROPERTY(int cellViewSize READ GetCellViewSize CONSTANT)
    /// The open tab has no rows.
    Q_PROPERTY(bool NoFriendsObject MEMBER _noFriends NOTIFY listed)
    /// The open tab's list is not known because it could not be fetched.
    Q_PROPERTY(bool failed MEMBER _failed NOTIFY listed)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY listed)
    /// A language key.
    Q_PROPERTY(QString friendsInviteText MEMBER _friendsInviteText NOTIFY accountChanged)
public:
    RowList* Rows() { return &_rows; }
    int CurrentTab() const { return int(currentTab); }
    const KelvoPlugins::FriendList& Generated() const { return generatedLists; }

    /// Takes an EFriendTab; the open tab is not rebuilt.
    Q_INVOKABLE void OpenFriendTab(int tab);
    Q_INVOKABLE void InviteFriends();
    /// Fetches the lists again after a failure.
    Q_INVOKABLE void Retry();

    // Each shows its list while its tab is open; without a list, the one that the friends system has.
    void UpdateAllFriends(const KelvoPlugins::OptionalFriends& list = {});
    void UpdateFavoriteFriends(const KelvoPlugins::OptionalFriends& list = {});
    void UpdateNormalFriends(const KelvoPlugins::OptionalFriends& list = {});
    void UpdateSentFriends(const KelvoPlugins::OptionalFriends& list = {});
    void UpdateReceivedFriends(const KelvoPlugins::OptionalFriends& list = {});
    /// Rows and list change together; a list that is not known shows as empty.
    void GenerateFriendsInUI(const KelvoPlugins::OptionalFriends& users);
    void CheckForEmptyData();
    void SetFriendsInviteUI();
    void OnAuthenticated(KelvoPlugins::AccountType type);

    int GetNumberOfCells() const { return int(generatedLists.size()); }
    int GetCellViewSize() const { return 130; }
    Q_INVOKABLE void GetCellView(FriendListView* cell, int dataIndex);

signals:
    void listed();
    void accountChanged();
    /// The menu should wait that long at most, and then show the text.
    void loadingStarted(const QString& failureText, double seconds);
    void loadingEnded();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Update(EFriendTab tab, const KelvoPlugins::OptionalFriends& list);
    void OnFetchFailed();

    KelvoPlugins::FriendList generatedLists;
    EFriendTab currentTab = EFriendTab::normal;
    RowList _rows{this};
    bool _noFriends = true;
    /// Some list failed to arrive since the last fetch of them all.
    bool _fetchFailed = false;
    bool _failed = false;
    bool _listKnown = false;
    bool _loading = false;
    QString _friendsInviteText;
};

} // namespace KelvoPluginImplementation::FriendsUI
