/*
 * Shares texts, room links and the app itself through the system's share sheet, or the app on the
 * social network. The NativeShare methods all end in ShareText, which allows one share at a time.
 * The account type splits the app's sharing: NativeShare refuses fb accounts and FacebookShare
 * accepts only those.
 */
#include "tools/sharing/Sharing.h"

#include "platform/sharing/IShareSheet.h"
#include "services/config/AllJsonController.h"
#include "services/login/Login.h"

using namespace KelvoPlugins;

void NativeShare::ShareText(const QString& shareTitle, const QString& shareMessage) {
    // The exchange sets the flag and tests its old value in one step. A call during a running
    // share is dropped, not queued, and only the completion callback clears the flag.
    if (!std::exchange(isProcessing, true))
        IShareSheet::Get().ShareText(shareTitle, shareMessage, {this, [this] { isProcessing = false; }});
}

void NativeShare::ShareMessage(const QString& title, const QString& link, const QString& desc) {
    ShareText(title, desc + ' ' + link);
}

void NativeShare::ShareNativeRoom(const QString& dynamicLink) {
    ShareMessage("Pexaro with Ludo ", dynamicLink, "Let's play snake and ladder together ");
}

void NativeShare::OnCreate() {
    // SharesApp is computed from the fetched document and the login, so each of these events must
    // raise the signal or bindings would keep an old answer.
    connect(AllJsonController::Events(), &AllJsonController::onAllJsonUpdated, this, &NativeShare::sharesAppChanged);
    connect(Login::Events(), &Login::onLogin, this, &NativeShare::sharesAppChanged);
    connect(Login::Events(), &Login::onAccountSwitched, this, &NativeShare::sharesAppChanged);
    connect(Login::Events(), &Login::onLogout, this, &NativeShare::sharesAppChanged);
}

bool NativeShare::SharesApp() const {
    return AllJsonController::IsAllJsonFetched() && Login::GetLoggedInType() != AccountType::fb;
}

void NativeShare::ShareNativeText() {
    const auto document = AllJsonController::GetFetchedAllJson();
    // The account is checked again because this method can be called without looking at sharesApp
    // first.
    if (document && Login::GetLoggedInType() != AccountType::fb)
        ShareMessage("Pexaro", document->constants.app_share_link, document->constants.app_share_message);
}

void FacebookShare::ShareToFacebook(Callback<> onShareCompleted) {
    if (Login::GetLoggedInType() != AccountType::fb)
        return;
    if (const auto document = AllJsonController::GetFetchedAllJson()) {
        IShareSheet::Get().ShareOnSocialNetwork("Pexaro", document->constants.app_share_message,
                                                document->constants.app_share_link, std::move(onShareCompleted));
    } else {
        // Without the document nothing is shared, but the callback is still scheduled so that the
        // caller can carry on.
        Clock::After(0, std::move(onShareCompleted));
    }
}
