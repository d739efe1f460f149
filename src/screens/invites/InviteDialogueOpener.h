/*
 * Holds the state of the invitation dialogue: the invitation on screen in _shown, those waiting in
 * inviteQueue, and the texts and picture that QML binds to. shownChanged covers the content and
 * timerChanged the countdown, so a tick does not make the view read the content again.
 */
#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/panels/TweenPanelAnimator.h"
#include "online/protocol/RoomRecords.h"

#include <QQueue>
#include <QUrl>

namespace NewSystem::InviteSystem {

/// Shows a received invitation for a few seconds, with the inviter's picture, and joins its room on accept.
/// Invitations that come meanwhile wait their turn.
class InviteDialogueOpener : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* inviteDialogue MEMBER inviteDialogue)
    Q_PROPERTY(QString informationText MEMBER _informationText NOTIFY shownChanged)
    Q_PROPERTY(QString timerText READ TimerText NOTIFY timerChanged)
    Q_PROPERTY(QUrl senderImage MEMBER _senderImage NOTIFY shownChanged)
public:
    // In seconds, for both the countdown and the automatic close.
    static constexpr double openTime = 10;

    Q_INVOKABLE void CloseDialogue();
    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Cancel();

    // With 9 seconds left this gives "<size=60>9s".
    QString TimerText() const { return QStringLiteral("<size=60>%1").arg(timeRemaning) + "s"; }
    int InvitesWaiting() const { return int(inviteQueue.size()); }
    bool IsShowing() const { return _inviteShowing; }

signals:
    void shownChanged();
    void timerChanged();

protected:
    void OnCreate() override;

private:
    void OnInviteReceived(const Networking::RoomInviteData& invite);
    void ShowInvite(const Networking::RoomInviteData& invite);
    void OnDialogueClosed();
    void StartCountdown();
    void Tick();
    void Join(const Networking::RoomInviteData& invite);

    QPointer<TweenPanelAnimator> inviteDialogue;
    // The first StartCountdown replaces this with openTime before the closing wait reads it.
    double dialogueActiveTime = 5;
    QQueue<Networking::RoomInviteData> inviteQueue;
    std::optional<Networking::RoomInviteData> _shown;
    // Stays true until the closing has completed, so an invitation that arrives during it is
    // queued.
    bool _inviteShowing = false;
    // True while a Tick is pending, which keeps the countdown to a single chain.
    bool couting = false;
    int timeRemaning = 0;
    QString _informationText;
    QUrl _senderImage;
};

} // namespace NewSystem::InviteSystem
