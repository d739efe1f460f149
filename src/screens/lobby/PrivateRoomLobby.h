#pragma once

#include "foundation/panels/TweenPanelAnimator.h"
#include "online/socket/SocketHandler.h"
#include "screens/invites/InvitableFriendListGenerator.h"

namespace Networking {

/// Creates and joins a private room, and runs its lobby. The server owns the room: this only sends requests and
/// redraws from the records that come back. Each of the menu's two windows has its own kind.
class PrivateRoomLobby : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each window has its own kind")
    Q_PROPERTY(TweenPanelAnimator* friendsWindowAnimator MEMBER friendsWindowAnimator)
    Q_PROPERTY(TweenPanelAnimator* roomLobbyAnimator MEMBER roomLobbyAnimator)
    /// What is in the code field.
    Q_PROPERTY(QString typedCode MEMBER _typedCode NOTIFY typedCodeChanged)
    /// In groups of three; empty until the room has arrived.
    Q_PROPERTY(QString roomCode MEMBER _roomCode NOTIFY changed)
    Q_PROPERTY(QString waitingKey MEMBER _waitingKey NOTIFY changed)
    Q_PROPERTY(bool canStart MEMBER _canStart NOTIFY changed)
    Q_PROPERTY(bool starting MEMBER _starting NOTIFY changed)
    Q_PROPERTY(bool isLudo MEMBER _isLudo NOTIFY changed)
    /// The room has arrived and has a free seat.
    Q_PROPERTY(bool canInvite MEMBER _canInvite NOTIFY changed)
    /// A typed code has gone to the server, which has not answered yet.
    Q_PROPERTY(bool checkingCode READ IsCheckingCode NOTIFY changed)
    Q_PROPERTY(NewSystem::InviteSystem::InvitableFriendListGenerator* inviteList MEMBER _invitableFriendListGenerator)
public:
    static QString FormatRoomName(const QString& name);

    Q_INVOKABLE void CreatePrivateRoom();
    /// Joins by the typed code.
    Q_INVOKABLE void JoinPrivateRoom();
    /// Joins by a name from a link or a rematch. The lobby of the room's own game opens, whichever was asked.
    Q_INVOKABLE void JoinPrivateRoom(const QString& roomName);
    Q_INVOKABLE void ProceedToRoom();
    /// Also returns to the entry window.
    Q_INVOKABLE void LeaveRoom();
    Q_INVOKABLE void CopyToClipBoard();
    Q_INVOKABLE void OpenInvitePanel();
    /// Shows an empty lobby in place of the entry window, and keeps the screen awake until the room is left.
    Q_INVOKABLE void OpenCreateLobby();

    void OpenLobbyPanel(EGameName gameName, const QString& roomName);
    bool IsOpen() const { return roomLobbyAnimator->IsOpen(); }
    bool IsCheckingCode() const { return _request == Request::Code; }
    /// The lobby window, which reports each opening and closing.
    TweenPanelAnimator* LobbyWindow() const { return roomLobbyAnimator; }

signals:
    void changed();
    void typedCodeChanged();
    /// A request to join has come to an end, in a room or not.
    void joinAnswered();

protected:
    void OnStart() override;

    virtual bool Serves(EGameName game) const = 0;
    virtual int SeatLimit() const = 0;
    /// Tells the player why not.
    virtual bool MayEnter() const { return true; }
    /// Brings the menu to the room's game.
    virtual void ShowGame(EGameName game) = 0;
    virtual void Join(const QString& roomName, EGameName game) = 0;
    /// Shows the players' colours or characters; true when everyone has one.
    virtual bool ShowChoices(RoomInfo& room) = 0;
    virtual void ClearChoices() = 0;
    /// Each room record, and each join that the server has let through.
    virtual void OnRoomNamed(const QString& roomName) { Q_UNUSED(roomName) }

private:
    /// What the server has been asked and has not answered yet.
    enum class Request { None, Code, Room, Kick };

    /// Gives the server the app's time to answer, after which it is asked again.
    void Await(Request request, const QString& subject = {});
    void StopAwaiting();
    /// No answer in time: the server is asked how things stand, which it answers as it would have the request.
    void CheckAgain();
    void OnKick(const QString& playerId);
    void OnRoomUpdate(const RoomInfo& record);
    void RedrawSeats(const QStringList& players, bool isHost);
    void OnGameStarting();
    void OnRoomLeft();
    /// Back to the entry window, without a word to the server.
    void CloseLobby();
    void ShowRoomCodeSoon(const QString& code);

    QPointer<TweenPanelAnimator> friendsWindowAnimator;
    QPointer<TweenPanelAnimator> roomLobbyAnimator;
    QString _typedCode;
    QString _roomCode;
    QString _waitingKey;
    bool _canStart = false;
    bool _starting = false;
    bool _isLudo = true;
    bool _canInvite = false;
    QPointer<NewSystem::InviteSystem::InvitableFriendListGenerator> _invitableFriendListGenerator;
    int _currentIndex = -1;
    /// Counts the lobby's openings and closings, so that a late code is shown only where it belongs.
    int _lobbyShown = 0;
    bool _leaving = false;
    Request _request = Request::None;
    /// The code being checked, the room being joined (none for a new one), or the player being kicked.
    QString _subject;
    /// The player went back while the server was still to answer with a room: any that comes is left.
    bool _leftUnanswered = false;
};

} // namespace Networking
