#pragma once

#include "foundation/panels/TweenPanelAnimator.h"
#include "services/login/LoginRecords.h"

namespace KelvoPluginImplementation {

/// Links, unlinks and syncs the account's social logins and logs out, offering only what fits the account.
class FbLinkSyncShower : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The window that a sync closes.
    Q_PROPERTY(TweenPanelAnimator* avatarSelection MEMBER avatarSelection)
    Q_PROPERTY(bool canLinkFacebook MEMBER _canLinkFacebook NOTIFY buttonsChanged)
    Q_PROPERTY(bool canLinkGoogle MEMBER _canLinkGoogle NOTIFY buttonsChanged)
    Q_PROPERTY(bool canSync MEMBER _canSync NOTIFY buttonsChanged)
    Q_PROPERTY(bool canUnlink MEMBER _canUnlink NOTIFY buttonsChanged)
public:
    Q_INVOKABLE void LinkFacebook();
    Q_INVOKABLE void SyncFacebook();
    Q_INVOKABLE void UnlinkFacebook();
    Q_INVOKABLE void LinkGoogle();
    Q_INVOKABLE void UnlinkGoogle();
    Q_INVOKABLE void Logout();

signals:
    void buttonsChanged();
    /// For the menu's loading panel, which shows the text if it is still up after that time.
    void loadingStarted(const QString& failureText, double seconds);
    void loadingEnded();
    /// Hides the loading panel at once and shows the text in its place.
    void loadingFailed(const QString& failureText);

protected:
    void OnStart() override;

private:
    void ShowLoading();
    void UpdateLinkSyncStatus(KelvoPlugins::AccountType loginType);
    /// Offers what fits the account; answers how many social logins it has.
    int ShowOffers(KelvoPlugins::AccountType loginType);
    void HandleUnlinked(KelvoPlugins::AccountType type);
    void OfferAccountSwitch(KelvoPlugins::AccountType type);

    QPointer<TweenPanelAnimator> avatarSelection;
    bool _canLinkFacebook = true;
    bool _canLinkGoogle = true;
    bool _canSync = false;
    bool _canUnlink = false;
};

} // namespace KelvoPluginImplementation
