#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneComponent.h"

/// Shares a text through the system's chooser, one at a time.
class NativeShare : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Whether `ShareNativeText` has something to share: the app's message has arrived and the account is not the
    /// social network's, whose players share there.
    Q_PROPERTY(bool sharesApp READ SharesApp NOTIFY sharesAppChanged)
public:
    Q_INVOKABLE void ShareText(const QString& shareTitle, const QString& shareMessage);
    Q_INVOKABLE void ShareMessage(const QString& title, const QString& link, const QString& desc);
    void ShareNativeRoom(const QString& dynamicLink);
    /// Shares the app itself, unless the account is the social network's.
    Q_INVOKABLE void ShareNativeText();
    bool SharesApp() const;

signals:
    void sharesAppChanged();

protected:
    void OnCreate() override;

private:
    bool isProcessing = false;
};

/// Shares the app on the social network. For any other account it does nothing, and never completes.
class FacebookShare : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    void ShareToFacebook(Callback<> onShareCompleted);
    Q_INVOKABLE void ShareGameComplete() { ShareToFacebook({}); }
};
