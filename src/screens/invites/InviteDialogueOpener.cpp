/*
 * Shows room invitations one at a time and acts on the player's answer. An arriving invitation is
 * shown at once or queued, and the dialogue's closeComplete signal brings up the next, so
 * accepting, cancelling and running out of time all go through CloseDialogue. Two timers run side
 * by side: a named wait that closes the dialogue, and a chain of one-second ticks that only drives
 * the number on screen. Joining leaves the current room first and hands the room name to the lobby
 * for the invitation's game.
 */
#include "screens/invites/InviteDialogueOpener.h"

#include "engine/view/RichText.h"
#include "foundation/localisation/LocalizationManager.h"
#include "foundation/panels/TweenPanelManager.h"
#include "foundation/timing/GameWait.h"
#include "foundation/widgets/TextLimitFormatter.h"
#include "online/MultiplayerStatus.h"
#include "online/invites/FriendInviteSystem.h"
#include "online/socket/SocketHandler.h"
#include "screens/lobby/PrivateRoomAdventure.h"
#include "screens/lobby/PrivateRoomJoinhandler.h"
#include "screens/menu/UIManager.h"
#include "services/profile/Profile.h"

#include <QRegularExpression>

namespace NewSystem::InviteSystem {

using Networking::RoomInviteData;

namespace {

// The name under which the closing wait is kept, so that ShowInvite can cancel an earlier one.
const QString closeCall = QStringLiteral("CloseDialogue");

QString RoomLabel(EGameName game) {
    switch (game) {
    case EGameName::Ludo:
        return LocalizationManager::GetCurrentLanguageText("Ludo Room");
    case EGameName::SnakeAdventure:
        return LocalizationManager::GetCurrentLanguageText("Adventure Room");
    default:
        return LocalizationManager::GetCurrentLanguageText("Classic Room");
    }
}

} // namespace

void InviteDialogueOpener::OnCreate() {
    if (inviteDialogue)
        connect(inviteDialogue, &TweenPanelAnimator::closeComplete, this, &InviteDialogueOpener::OnDialogueClosed);
    if (FriendInviteSystem* invites = FriendInviteSystem::Instance())
        connect(invites, &FriendInviteSystem::InviteReceivedEvent, this, &InviteDialogueOpener::OnInviteReceived);
}

void InviteDialogueOpener::OnInviteReceived(const RoomInviteData& invite) {
    Log::Info("invite received");
    inviteQueue.enqueue(invite);
    // Nothing showing means the queue was empty before this call, so the invitation taken out is
    // the one just put in.
    if (!_inviteShowing)
        ShowInvite(inviteQueue.dequeue());
}

void InviteDialogueOpener::ShowInvite(const RoomInviteData& invite) {
    _inviteShowing = true;
    _shown = invite;

    // The id goes into a request for the picture, so it must be a plain number.
    static const QRegularExpression digits("^\\d{1,10}$");
    // For example, "id_42" becomes "42" and is looked up, while "id_4x" fails the match and the
    // invitation appears without a picture.
    const QString senderId = QString(invite.sender).remove("id_");
    // Cleared first, or the previous inviter's picture would stay until the new one arrives.
    _senderImage.clear();
    if (digits.match(senderId).hasMatch()) {
        const auto show = [this, invite](const Sprite& picture) {
            // A picture may arrive after its invitation has gone, so it is used only if the same
            // sender and room are still shown.
            if (_shown && _shown->sender == invite.sender && _shown->roomName == invite.roomName) {
                _senderImage = picture;
                emit shownChanged();
            }
        };
        KelvoPlugins::Profile::GetProfileImageForId_Async(senderId, {this, show});
    }

    // The name comes from another player and goes into rich text, so it is made literal before the
    // markup is put around it.
    const QString name =
        LocalizationManager::IsolateName(RichText::Literal(TextLimitFormatter::FormatThisText(invite.senderName)));
    const QString invited = LocalizationManager::GetCurrentLanguageText("has invited you to");
    _informationText = LocalizationManager::InLanguageDirection(
        LocalizationManager::IsNormalFont() ? name + " " + invited + " <br>" + RoomLabel(invite.gameName)
                                            : name + " <font=" + LocalizationManager::GetCurrentFontName() + ">" +
                                                  invited + " </font> <br>" + RoomLabel(invite.gameName));
    emit shownChanged();

    StartCountdown();
    if (inviteDialogue)
        inviteDialogue->Open();
    // A dialogue closed by hand leaves its wait running. If one is closed after 3 seconds and the
    // next opens at once, the old wait would close that one after 7 of its 10 seconds.
    GameWait::CancleWait(this, closeCall);
    // dialogueActiveTime is set by StartCountdown, which must therefore run before this line.
    GameWait::Wait(this, closeCall, [this] { CloseDialogue(); }, dialogueActiveTime);
}

void InviteDialogueOpener::CloseDialogue() {
    timeRemaning = int(dialogueActiveTime) - 1;
    emit timerChanged();
    if (inviteDialogue)
        inviteDialogue->Close();
}

void InviteDialogueOpener::OnDialogueClosed() {
    if (!_inviteShowing)
        return;
    // Both are reset before the next invitation is shown, because ShowInvite sets them again.
    _inviteShowing = false;
    _shown.reset();
    if (!inviteQueue.isEmpty())
        ShowInvite(inviteQueue.dequeue());
}

void InviteDialogueOpener::Cancel() {
    if (!_shown)
        return;
    // Copied before closing, because a close that completes inside the call resets _shown or fills
    // it with the next invitation.
    const RoomInviteData invite = *_shown;
    CloseDialogue();
    if (FriendInviteSystem* invites = FriendInviteSystem::Instance())
        invites->RejectInvite(invite);
}

void InviteDialogueOpener::Accept() {
    if (!_shown)
        return;
    const RoomInviteData invite = *_shown;
    CloseDialogue();
    Join(invite);
}

void InviteDialogueOpener::Join(const RoomInviteData& invite) {
    if (MultiplayerStatus::IsInRoom())
        return;
    Networking::PrivateRoomLobby* lobby = nullptr;
    switch (invite.gameName) {
    case EGameName::Ludo:
    case EGameName::SnakeClassic:
        lobby = FindComponent<Networking::PrivateRoomJoinhandler>();
        break;
    case EGameName::SnakeAdventure:
        lobby = FindComponent<Networking::PrivateRoomAdventure>();
        break;
    default:
        return;
    }
    if (!lobby)
        return;
    // Reached only when a lobby was found, so an invitation that cannot be joined leaves the open
    // window alone.
    TweenPanelManager::Instance()->ClosePreviousWindow();
    if (SocketHandler* socket = SocketHandler::GetInstance())
        socket->LeaveRoom();
    // The lobby brings the menu to the room's game once the server has named it.
    lobby->JoinPrivateRoom(invite.roomName);
}

void InviteDialogueOpener::StartCountdown() {
    timeRemaning = int(openTime);
    dialogueActiveTime = openTime;
    emit timerChanged();
    // The visible count starts at 9 for a time of 10 seconds. Nine ticks bring it to 0 after about
    // 9 seconds, a second before the wait closes the dialogue.
    timeRemaning = int(dialogueActiveTime) - 1;
    emit timerChanged();
    // A chain of ticks may still run from the previous invitation, and then only the number is
    // reset. A second chain would take two off each second.
    if (std::exchange(couting, true))
        return;
    GameWait::SimpleWait(this, [this] { Tick(); }, 1);
}

void InviteDialogueOpener::Tick() {
    --timeRemaning;
    emit timerChanged();
    if (timeRemaning <= 0) {
        // Lets the next StartCountdown begin a new chain, since this one ends here.
        couting = false;
        return;
    }
    GameWait::SimpleWait(this, [this] { Tick(); }, 1);
}

} // namespace NewSystem::InviteSystem
