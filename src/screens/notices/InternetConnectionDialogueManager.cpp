/*
 * Turns two signals, the tester's report of no internet and the state of the gameplay connection,
 * into one delayed toast. Both kinds of loss end in OnInternetNotAvailable, which starts a
 * two-second wait; a connection to the server cancels that wait and closes the toast. A server
 * connection that was closed on purpose is ignored, while the tester's report does not pass
 * through that check.
 */
#include "screens/notices/InternetConnectionDialogueManager.h"

#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/timing/GameWait.h"
#include "screens/account/AccountDeletion.h"
#include "services/login/Login.h"

namespace InternetConnection {
namespace {

// Names the wait, so that the code that starts it and the code that cancels it mean the same one.
constexpr auto pendingMessage = "ShowNoInternetMessage";

} // namespace

void InternetConnectionDialogueManager::OnCreate() {
    connect(InternetConnectionTester::Events(), &InternetConnectionTester::onInternetNotAvailable, this,
            &InternetConnectionDialogueManager::OnInternetNotAvailable);
    connect(GameManager::Events(), &GameManager::connectedToServer, this,
            &InternetConnectionDialogueManager::OnConnectionWithServerChanged);
}

bool InternetConnectionDialogueManager::IsClosedOnPurpose() {
    return !KelvoPlugins::Login::IsLoggedIn() || GameScriptPackage::DeleteAccount::AccountDeletion::IsDeleting();
}

void InternetConnectionDialogueManager::OnConnectionWithServerChanged(bool connected) {
    if (connected)
        OnInternetAvailable();
    else if (!IsClosedOnPurpose())
        OnInternetNotAvailable();
}

void InternetConnectionDialogueManager::OnInternetAvailable() {
    DialougeManager::CloseToast();
    GameWait::CancleWait(this, pendingMessage);
}

void InternetConnectionDialogueManager::OnInternetNotAvailable() {
    // Menus get the notice whatever mode is selected; only a running offline match is spared.
    if (CurrentGame::IsThisGameScene() && !CurrentGame::IsThisOnlineMode())
        return;
    // A repeated report starts the two seconds again: losses at 0 s and 1.5 s give one toast, at
    // 3.5 s.
    GameWait::CancleWait(this, pendingMessage);
    GameWait::Wait(this, pendingMessage, ShowNoInternetMessage, 2);
}

void InternetConnectionDialogueManager::ShowNoInternetMessage() {
    DialougeManager::ShowToastDialog(Constant::NO_INTERNET_MESSAGE);
}

} // namespace InternetConnection
