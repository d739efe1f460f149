#pragma once

#include "engine/time/Clock.h"
#include "foundation/panels/TweenPanelAnimator.h"
#include "services/rest/RequestCallbacks.h"

namespace GameScriptPackage::DeleteAccount {

/// Erases the account on the server and everything stored on the device, once the player has typed a phrase.
class AccountDeletion : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* inputField MEMBER inputField)
    Q_PROPERTY(TweenPanelAnimator* successPanel MEMBER successPanel)
    Q_PROPERTY(TweenPanelAnimator* failurePanel MEMBER failurePanel)
    Q_PROPERTY(QString phrase READ Phrase CONSTANT)
    Q_PROPERTY(bool canConfirm READ IsPhraseTyped NOTIFY inputChanged)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY loadingChanged)
public:
    static QString Phrase() { return QStringLiteral("DELETE MY DATA"); }
    static void DeleteMyData(Callback<> onSuccess, KelvoPlugins::ErrorCallback onFailure);
    /// A deletion has been asked for and not yet answered.
    static bool IsDeleting() { return _deleting; }

    void OnStart() override;

    Q_INVOKABLE void HandleInputChanged() { emit inputChanged(); }
    Q_INVOKABLE void CheckAndSendForConfirmation();
    Q_INVOKABLE void ClearTextField();
    /// The only way on from a deletion.
    Q_INVOKABLE void QuitApp();
    void OnRequestFinished(bool success);

signals:
    void inputChanged();
    void loadingChanged();

private:
    bool IsPhraseTyped() const;
    /// After a deletion without an answer, in this run or before a restart: asks whether the account is still there,
    /// and finishes the deletion here if it is not.
    void CheckAccountIsThere(size_t attempt);
    void SettleUnansweredDeletion();
    void StopChecking();
    /// The server has deleted the account after all.
    void FinishDeletion();
    void SetLoading(bool loading);

    QPointer<QQuickItem> inputField;
    QPointer<TweenPanelAnimator> successPanel;
    QPointer<TweenPanelAnimator> failurePanel;
    bool _loading = false;
    TimerHandle _checks;
    bool _checking = false;
    /// A new round of questions replaces the one before, also while its answer is on the way.
    int _checkRound = 0;
    static inline bool _deleting = false;
};

} // namespace GameScriptPackage::DeleteAccount
