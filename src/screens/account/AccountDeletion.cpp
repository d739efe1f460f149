#include "screens/account/AccountDeletion.h"

#include "engine/core/Log.h"
#include "platform/storage/Preferences.h"
#include "services/config/Links.h"
#include "services/login/Login.h"
#include "services/rest/Rest.h"

#include <QCoreApplication>

using namespace KelvoPlugins;

namespace GameScriptPackage::DeleteAccount {
namespace {

constexpr double timeLimit = 5;

/// In this order: a player who is still logged in would be stored again by the next reply.
void ForgetPlayer() {
    Login::Logout();
    Preferences::DeleteAll();
}

} // namespace

void AccountDeletion::DeleteMyData(Callback<> onSuccess, ErrorCallback onFailure) {
    if ((Links::prefix_server + Links::suffix_account_delete).isEmpty()) {
        onFailure(DeviceError("url error"));
        return;
    }
    if (!Login::IsAuthenticated()) {
        onFailure(DeviceError("user not authenticated yet"));
        return;
    }
    HttpRequest request = Rest::Request(HttpMethod::Get, Links::suffix_account_delete);
    request.timeLimit = timeLimit;
    _deleting = true;
    Rest::Send(request, [=](const HttpResponse& response) {
        _deleting = false;
        if (!response.Received())
            onFailure(DeviceError(response.reason));
        else if (response.IsSuccess() && response.body == "true")
            onSuccess();
        else
            onFailure(RequestError(response.reason, response.status));
    });
}

void AccountDeletion::CheckAndSendForConfirmation() {
    if (!IsPhraseTyped() || _loading)
        return;
    SetLoading(true);
    DeleteMyData({this, [this] { OnRequestFinished(true); }}, {this, [this] { OnRequestFinished(false); }});
}

void AccountDeletion::ClearTextField() {
    if (inputField)
        inputField->setProperty("text", QString());
}

void AccountDeletion::QuitApp() {
    ForgetPlayer();
    QCoreApplication::quit();
    Log::Info("Quit application");
}

void AccountDeletion::OnRequestFinished(bool success) {
    SetLoading(false);
    if (const auto panel = success ? successPanel : failurePanel)
        panel->Open();
    if (success)
        ForgetPlayer();
}

bool AccountDeletion::IsPhraseTyped() const {
    return inputField && inputField->property("text").toString().trimmed().toUpper() == Phrase();
}

void AccountDeletion::SetLoading(bool loading) {
    _loading = loading;
    emit loadingChanged();
}

} // namespace GameScriptPackage::DeleteAccount
