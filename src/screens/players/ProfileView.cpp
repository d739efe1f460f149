/*
 * Keeps a player's card in step with the friend relation and runs the one friend request that the
 * card may have open. The relation decides which buttons appear and what the favourite button
 * does; it changes through friend events, refreshed friend lists and the answers to Press.
 * _waiting marks the pressed button, and _opening is a counter by which an answer can tell whether
 * it still belongs to the present wait.
 */
#include "screens/players/ProfileView.h"

#include "engine/core/Log.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/net/InternetConnectionTester.h"

#include <cmath>

using namespace KelvoPlugins;

// Connections from an earlier call are dropped first, so that registering twice does not handle an
// event twice.
void ProfileView::RegisterEvents() {
    UnRegisterEvents();
    const auto showIfAbout = [this](const QString& id, EFriendType relation) {
        if (id == PlayerId())
            UpdateUIView(Player(), relation);
    };
    const auto follow = [this, showIfAbout](auto event, EFriendType relation) {
        connect(Friends::Events(), event, this, [=](const QString& id) { showIfAbout(id, relation); });
    };
    connect(Friends::Events(), &Friends::OnFriendRequestReceived, this,
            [=](const FriendPtr& sender) { showIfAbout(sender->profile->id, EFriendType::RequestReceived); });
    follow(&Friends::OnSomeoneCancelledRequest, EFriendType::NotFriend);
    follow(&Friends::OnSomeoneBlockedUs, EFriendType::NotFriend);
    follow(&Friends::OnSomeoneUnfriendsUs, EFriendType::NotFriend);
    follow(&Friends::OnSomeoneAcceptedOurRequest, EFriendType::Normal);
    follow(&Friends::OnSomeoneRejectedOurRequest, EFriendType::NotFriend);
    // Lists read again after an action without an answer may hold another relation than the card shows.
    const auto followLists = [this] {
        // Held back during a request, whose own answer updates the card. The relation is set
        // directly and not through UpdateUIView, so the picture is not fetched again.
        const EFriendType relation = Friends::GetFriendTypeFromID(PlayerId());
        if (!InProgress() && !PlayerId().isEmpty() && relation != _friendType) {
            _friendType = relation;
            emit changed();
        }
    };
    connect(Friends::Events(), &Friends::onAllFriendsUpdated, this, followLists);
    connect(Friends::Events(), &Friends::onSentfriendsUpdated, this, followLists);
    connect(Friends::Events(), &Friends::onReceivedfriendsUpdated, this, followLists);
    // The button keeps waiting: the answer follows once the server has shown what it did.
    connect(Friends::Events(), &Friends::OnActionUnanswered, this, [this](const QString& id) {
        if (InProgress() && id == PlayerId())
            DialougeManager::ShowToastDialog("Still checking with the server");
    });
}

void ProfileView::UnRegisterEvents() {
    Friends::Events()->disconnect(this);
}

QString ProfileView::FavStatus() const {
    switch (_friendType) {
    case EFriendType::Normal:
        return "Add Favorite";
    case EFriendType::Favorite:
        return "Remove Favorite";
    default:
        return {};
    }
}

QString ProfileView::WinRatio() const {
    // No games gives 0% without a division by zero. The casts keep the fraction: 2 wins in 3 games
    // make 66.67, shown as 67%.
    const float percent = GamesPlayed() > 0 ? float(GamesWon()) / float(GamesPlayed()) * 100 : 0;
    return QString::number(std::llrint(percent)) + "%";
}

QList<int> ProfileView::Buttons() const {
    switch (_friendType) {
    case EFriendType::NotFriend:
        return IsMine() ? QList<int>() : QList<int>{int(EButton::Add)};
    case EFriendType::RequestSent:
        return {int(EButton::Cancel)};
    case EFriendType::RequestReceived:
        return {int(EButton::Accept), int(EButton::Reject)};
    case EFriendType::Normal:
    case EFriendType::Favorite:
        return {int(EButton::Fav), int(EButton::Remove)};
    default:
        return {};
    }
}

void ProfileView::UpdateUIView(const ProfilePtr& player, EFriendType friendType) {
    // The relation has to be in place before ShowPlayer, which emits the change that makes the
    // buttons be read again.
    _friendType = friendType == EFriendType::None ? Friends::GetFriendTypeFromID(player->id) : friendType;
    ShowPlayer(player);
}

void ProfileView::ClearProgress() {
    // Raising the counter cuts off answers still on their way. A request pressed at 4 finds 5 when
    // it returns after a reopening, so it cannot end the wait of a newer request.
    ++_opening;
    _waiting = EButton::NoButton;
    emit changed();
}

Friends::Action ProfileView::ActionOf(EButton button) const {
    switch (button) {
    case EButton::Add:
        return Friends::SendFriendRequest;
    case EButton::Remove:
        return Friends::RemoveFriend;
    case EButton::Cancel:
        return Friends::CancelFriendRequest;
    case EButton::Accept:
        return Friends::AcceptFriendRequest;
    case EButton::Reject:
        return Friends::RejectFriendRequest;
    case EButton::Fav:
        // One button toggles: a normal friend is marked, a favourite is unmarked, and any other
        // relation has no action, so Press sends nothing.
        if (_friendType == EFriendType::Normal)
            return Friends::MarkFavourite;
        return IsFavorite() ? Friends::MarkUnFavourite : nullptr;
    default:
        return nullptr;
    }
}

void ProfileView::Press(EButton button) {
    // Looked up again first, so that the action fits the relation as the friend lists hold it now.
    UpdateUIView(Player(), EFriendType::None);
    if (!InternetConnectionTester::IsInternetConnectionAvailable()) {
        DialougeManager::ShowToastDialog("No internet connection");
        return;
    }
    if (_waiting != EButton::NoButton) {
        Log::Info("request is in progress, please wait");
        return;
    }
    const Friends::Action action = ActionOf(button);
    if (!action)
        return;
    // Set before the action starts: an answer that came at once would otherwise be followed by a
    // wait that nothing ends.
    _waiting = button;
    emit changed();

    const auto finish = [this, opening = _opening] {
        if (opening == _opening)
            ClearProgress();
    };
    const auto showResult = [this, finish](const FriendPtr& entry) {
        // The card may show another player by now, and an answer about the earlier one must not
        // replace them.
        if (entry->profile->id == PlayerId())
            UpdateUIView(entry->profile, EFriendType::None);
        finish();
    };
    const auto showFailure = [finish](const RequestError& error) {
        error.Log();
        // Refused as already done, or as no longer possible: the lists are read again and the card follows them.
        if (!Friends::IsSettledRefusal(error))
            DialougeManager::ShowToastDialog("Something went wrong");
        finish();
    };
    action(PlayerId(), {this, showResult}, {this, showFailure});
}
