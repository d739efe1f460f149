/*
 * Keeps one friend row in step with a shared friend entry and sends the player's answer to a
 * request. SetData swaps the entry and moves the presence connection to it, then fills labels,
 * buttons and presence from it. The three button handlers go through Perform, which marks the row
 * busy until the answer, a change of connectivity, a new player or re-enabling frees it. Answers
 * may come after the row was recycled, so they are matched by player id before they touch the
 * display.
 */
#include "screens/friends/FriendListView.h"

#include "engine/core/Log.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/net/InternetConnectionTester.h"
#include "screens/players/ProfileViewLoader.h"

using namespace KelvoPlugins;

namespace {

/// Any value that is no presence, such as that of a friend who reported none, reads as offline.
QString PresenceName(EPresenceStatus status) {
    // The enum value is the index, so 1 gives "Online", while -1 or 4 falls outside the list and
    // gives "offline".
    return QStringList{"offline", "Online", "Matching", "Playing"}.value(int(status), "offline");
}

} // namespace

void FriendListView::OnCreate() {
    using Tester = InternetConnectionTester;
    connect(Tester::Events(), &Tester::onInternetAvailable, this, &FriendListView::OnInternetChanged);
    connect(Tester::Events(), &Tester::onInternetNotAvailable, this, &FriendListView::OnInternetChanged);
    // The row keeps waiting: the answer follows once the server has shown what it did.
    connect(Friends::Events(), &Friends::OnActionUnanswered, this, [this](const QString& id) {
        if (_inProgress && id == PlayerId())
            DialougeManager::ShowToastDialog("Still checking with the server");
    });
}

void FriendListView::SetData(const QVariant& entry) {
    const auto friendDto = entry.value<FriendPtr>();
    if (!friendDto)
        return;
    if (friendDto != _friendDto) {
        // Must come before the assignment below: afterwards the old entry is out of reach, and its
        // presence changes would still redraw this row.
        _friendDto->disconnect(this);
        // Lists read again while an action waits for the server bring the same player in a new entry.
        if (!IsSamePlayer(friendDto))
            _inProgress = false;
        _friendDto = friendDto;
        connect(_friendDto.get(), &FriendDto::OnPresenceUpdated, this, &FriendListView::OnPresenceUpdated);
    }
    // Runs even when the entry is the same object, since a relation can be written into an entry
    // in place, as Perform does.
    AssignFriendDto(_friendDto);
    UpdateFriendsButton(_friendDto->FriendType);
    OnPresenceUpdated(_friendDto->presenceStatus);
}

bool FriendListView::IsSamePlayer(const FriendPtr& entry) const {
    return entry->profile->id == _friendDto->profile->id;
}

void FriendListView::AssignFriendDto(const FriendPtr& friendDto) {
    _favIcon = friendDto->FriendType == EFriendType::Favorite;
    _fav = _favIcon ? "Favorite" : friendDto->FriendType == EFriendType::Normal ? "Add Favorite" : "";
    UpdatePresence(*friendDto);
    ShowPlayer(friendDto->profile);
}

void FriendListView::UpdatePresence(const FriendDto& friendDto) {
    const EPresenceStatus status = friendDto.presenceStatus;
    _presenceOnline =
        status == EPresenceStatus::Online || status == EPresenceStatus::Matching || status == EPresenceStatus::Playing;
    _presence = PresenceName(status);
    emit changed();
}

// Emits nothing; the caller does so once the new flags are set.
void FriendListView::DisableAllButtons() {
    _cancelGroup = _requestGroup = _inviteGroup = _onlineStatus = false;
}

void FriendListView::UpdateFriendsButton(EFriendType friendType) {
    DisableAllButtons();
    _cancelGroup = friendType == EFriendType::RequestSent;
    _requestGroup = friendType == EFriendType::RequestReceived;
    _inviteGroup = _onlineStatus = friendType == EFriendType::Normal || friendType == EFriendType::Favorite;
    emit changed();
}

// The invite flag is written last, over what UpdateFriendsButton set. A favourite who is Playing
// first gets it as true and ends with false, yet still counts as a friend through _onlineStatus.
void FriendListView::OnPresenceUpdated(EPresenceStatus status) {
    UpdateFriendsButton(_friendDto->FriendType);
    UpdatePresence(*_friendDto);
    _inviteGroup = status == EPresenceStatus::Online;
    emit changed();
}

void FriendListView::UpdateUIView(const ProfilePtr& playerData, const std::vector<Career>* stats,
                                  EFriendType friendType) {
    _friendType = friendType == EFriendType::None ? Friends::GetFriendTypeFromID(playerData->id) : friendType;
    ShowPlayer(playerData);
    if (stats)
        UpdateFriendsButton(_friendType);
    Log::Info("Called");
}

bool FriendListView::IsInProgress() const {
    if (_inProgress)
        Log::Info("request is in progress, please wait");
    return _inProgress;
}

// Also the common way to free the row: OnEnable and both answers in Perform call it to end the
// wait.
void FriendListView::OnInternetChanged() {
    _inProgress = false;
    emit changed();
}

void FriendListView::OpenProfile() {
    Log::Info("current friend type is : " + QString::number(int(_friendDto->FriendType)));
    if (auto* loader = ProfileViewLoader::ExistingInstance())
        loader->ShowFriendsProfileView(*_friendDto);
}

void FriendListView::HandleAcceptButtonClicked() {
    Perform(Friends::AcceptFriendRequest, EFriendType::Normal);
}

void FriendListView::HandleRejectButtonClicked() {
    Perform(Friends::RejectFriendRequest, EFriendType::NotFriend);
}

void FriendListView::HandleCancelButtonClicked() {
    Perform(Friends::CancelFriendRequest, EFriendType::NotFriend);
}

void FriendListView::Perform(Friends::Action action, EFriendType relationAfter) {
    if (!InternetConnectionTester::IsInternetConnectionAvailable()) {
        DialougeManager::ShowToastDialog("No internet connection");
        return;
    }
    if (IsInProgress())
        return;
    // Set before the action starts, so that a second click is turned away by IsInProgress until
    // the answer.
    _inProgress = true;
    emit changed();
    // A recycled row may show somebody else by the time the answer comes.
    const auto onSuccess = [this, asked = _friendDto, relationAfter](const FriendPtr& entry) {
        // Written before the check, so the entry is right even when the row has moved on to
        // another player.
        entry->FriendType = relationAfter;
        if (!IsSamePlayer(asked))
            return;
        // Given stats make UpdateUIView refresh the buttons: after an accept, Normal takes the
        // answer buttons away.
        UpdateUIView(entry->profile, &entry->profile->stats, relationAfter);
        OnInternetChanged();
    };
    const auto onError = [this, asked = _friendDto](const RequestError& error) {
        error.Log();
        // Refused as already done, or as no longer possible: the lists are read again and show how things stand.
        if (!Friends::IsSettledRefusal(error))
            DialougeManager::ShowToastDialog("Something went wrong");
        if (IsSamePlayer(asked))
            OnInternetChanged();
    };
    action(PlayerId(), {this, onSuccess}, {this, onError});
}
