#include "screens/account/AccountDeletion.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "foundation/timing/DateAndTimeHelper.h"
#include "platform/storage/Preferences.h"
#include "services/config/Links.h"
#include "services/login/Login.h"
#include "services/rest/Rest.h"

#include <QCoreApplication>

using namespace KelvoPlugins;

namespace GameScriptPackage::DeleteAccount {
namespace {

constexpr double timeLimit = 5;
/// Seconds between the questions whether an account is still there, after a deletion without an answer: the server
/// may still carry it out meanwhile.
constexpr double checkDelays[] = {0, 2, 4, 8, 16};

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
    _checks.Cancel();
    const auto fail = [this](const RequestError&) {
        OnRequestFinished(false);
        // Without a clear answer the server may have erased the account all the same, or may still do so; a token
        // refused may mean that an earlier request, given up on, has erased it already.
        if (Login::IsAuthenticated())
            CheckAccountIsThere(0);
    };
    DeleteMyData({this, [this] { OnRequestFinished(true); }}, {this, fail});
}

void AccountDeletion::CheckAccountIsThere(size_t attempt) {
    const auto token = Login::GetAccessToken();
    if (attempt >= std::size(checkDelays) || !token || _loading)
        return;
    const auto ask = [this, attempt, token] {
        const auto judge = [this, attempt, token](const HttpResponse& response) {
            // A token that is still good and not accepted belongs to no account any more.
            const bool gone = (response.status == 401 || response.status == 404) &&
                              !DateAndTimeHelper::UnixTimeExpired(token->expires, 60);
            if (!gone)
                return CheckAccountIsThere(attempt + 1);
            Log::Info("the account was deleted after all");
            if (failurePanel)
                failurePanel->Close();
            OnRequestFinished(true);
        };
        if (!_loading && Login::GetAccessToken() == token)
            Http::Send(Rest::Request(HttpMethod::Get, Links::suffix_profile), {this, judge});
    };
    _checks = Clock::After(checkDelays[attempt], {this, ask}, TimeBase::Real);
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
