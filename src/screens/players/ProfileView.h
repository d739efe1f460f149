#pragma once

#include "screens/players/PlayerView.h"
#include "social/friends/Friends.h"

/// The card of any player: their record, and the friend actions that fit the relation.
class ProfileView : public PlayerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int gamesPlayed READ GamesPlayed NOTIFY changed)
    Q_PROPERTY(int gamesWon READ GamesWon NOTIFY changed)
    Q_PROPERTY(QString winRatio READ WinRatio NOTIFY changed)
    Q_PROPERTY(int playerXP READ PlayerXP NOTIFY changed)
    /// The buttons to show, as a list of EButton.
    Q_PROPERTY(QList<int> buttons READ Buttons NOTIFY changed)
    Q_PROPERTY(bool isFavorite READ IsFavorite NOTIFY changed)
    /// A language key for the favourite button; empty while it is hidden.
    Q_PROPERTY(QString favStatus READ FavStatus NOTIFY changed)
    /// A request of this card is under way.
    Q_PROPERTY(bool inProgress READ InProgress NOTIFY changed)
    /// The button whose request is under way.
    Q_PROPERTY(EButton waiting MEMBER _waiting NOTIFY changed)
public:
    enum class EButton { NoButton, Add, Remove, Cancel, Accept, Reject, Fav };
    Q_ENUM(EButton)

    int GamesPlayed() const { return ClassicStats().games_played; }
    int GamesWon() const { return ClassicStats().games_won; }
    QString WinRatio() const;
    int PlayerXP() const { return ClassicStats().xp; }
    QList<int> Buttons() const;
    bool IsFavorite() const { return _friendType == KelvoPlugins::EFriendType::Favorite; }
    QString FavStatus() const;
    bool InProgress() const { return _waiting != EButton::NoButton; }

    /// The relation `None` is looked up.
    void UpdateUIView(const KelvoPlugins::ProfilePtr& player, KelvoPlugins::EFriendType friendType);
    /// Stops waiting for the request of an earlier opening.
    void ClearProgress();
    Q_INVOKABLE void Press(ProfileView::EButton button);

    /// Follows what other players do to the relation with the player shown.
    void RegisterEvents();
    void UnRegisterEvents();

protected:
    void OnCreate() override { RegisterEvents(); }
    void OnEnable() override { ClearProgress(); }
    void OnDestroy() override { UnRegisterEvents(); }

private:
    KelvoPlugins::Friends::Action ActionOf(EButton button) const;

    KelvoPlugins::EFriendType _friendType = KelvoPlugins::EFriendType::None;
    EButton _waiting = EButton::NoButton;
    int _opening = 0;
};

namespace KelvoPluginImplementation::FriendsUI {

/// The card as it is opened from a friend list.
class FriendsProfileView : public ProfileView {
    Q_OBJECT
    QML_ELEMENT
public:
    void UpdateUIView(const KelvoPlugins::FriendDto& entry) {
        ProfileView::UpdateUIView(entry.profile, entry.FriendType);
    }
};

} // namespace KelvoPluginImplementation::FriendsUI
