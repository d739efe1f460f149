#include "screens/friends/FriendListView.h"

#include "foundation/dialogs/DialougeManager.h"
#include "foundation/net/InternetConnectionTester.h"
#include "screens/players/ProfileViewLoader.h"

using namespace KelvoPlugins;

void FriendListView::OnCreate() {
    using Tester = InternetConnectionTester;
    connect(Tester::Events(), &Tester::onInternetAvailable, this, &FriendListView::ClearProgress);
    connect(Tester::Events(), &Tester::onInternetNotAvailable, this, &FriendListView::ClearProgress);
}

void FriendListView::SetData(const QVariant& entry) {
    const auto friendDto = entry.value<FriendPtr>();
    if (!friendDto)
        return;
    if (friendDto != _friendDto) {
        _friendDto->disconnect(this);
        _friendDto = friendDto;
        _inProgress = false;
        connect(_friendDto.get(), &FriendDto::OnPresenceUpdated, this, &FriendListView::changed);
    }
    ShowPlayer(_friendDto->profile);
}

QString FriendListView::Presence() const {
    return QStringList{"offline", "Online", "Matching", "Playing"}.value(int(_friendDto->presenceStatus), "offline");
}

void FriendListView::OpenProfile() {
    if (auto* loader = ProfileViewLoader::ExistingInstance())
        loader->ShowFriendsProfileView(*_friendDto);
}

void FriendListView::Perform(Friends::Action action) {
    if (!InternetConnectionTester::IsInternetConnectionAvailable()) {
        DialougeManager::ShowToastDialog("No internet connection");
        return;
    }
    if (std::exchange(_inProgress, true)) {
        Log::Info("request is in progress, please wait");
        return;
    }
    emit changed();
    const auto finish = [this, asked = _friendDto] {
        if (asked == _friendDto)
            ClearProgress();
    };
    action(PlayerId(), {this, finish}, {this, [finish] {
                                            DialougeManager::ShowToastDialog("Something went wrong");
                                            finish();
                                        }});
}

void FriendListView::ClearProgress() {
    _inProgress = false;
    emit changed();
}
