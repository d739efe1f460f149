#pragma once

#include "screens/lobby/OnLineColorValidator.h"
#include "screens/lobby/PrivateRoomLobby.h"

namespace Networking {

/// The private rooms of Classic and Ludo, with colours and a link to share. It reports the errors of both lobbies.
class PrivateRoomJoinhandler : public PrivateRoomLobby {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Networking::OnLineColorValidator* colorValidator MEMBER _onLineColorValidator)
    Q_PROPERTY(bool preparingLink MEMBER _preparingLink NOTIFY preparingLinkChanged)
public:
    /// Shares the room's short link, or its long one when that cannot be had.
    Q_INVOKABLE void GetDeepLink();
    void ShowErrorMessage(const QString& message, const QString& title, bool kickMsg);

signals:
    void preparingLinkChanged();
    /// The local player has been kicked and is back on the menu's Home tab.
    void userKickedUIUpdateEvent();

protected:
    void OnStart() override;
    bool Serves(EGameName game) const override { return game == EGameName::Ludo || game == EGameName::SnakeClassic; }
    int SeatLimit() const override { return 4; }
    bool MayEnter() const override;
    void ShowGame(EGameName game) override;
    void Join(const QString& roomName, EGameName game) override;
    bool ShowChoices(RoomInfo& room) override;
    void ClearChoices() override { _onLineColorValidator->Clear(); }
    /// Asks for the room's short link ahead of a share, and holds the share button meanwhile.
    void OnRoomNamed(const QString& roomName) override;

private:
    void WatchConnection();
    void FollowLobby();
    void SetLinkRequests(int change);

    QPointer<OnLineColorValidator> _onLineColorValidator;
    bool _preparingLink = false;
    int _linkRequests = 0;
};

} // namespace Networking
