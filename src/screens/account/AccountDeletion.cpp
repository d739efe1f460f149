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

/// An answer that leaves it open whether the account is gone: none at all, one that cannot be read, or a token refused,
/// which an earlier copy of the request may have erased the account of. Any other answer refuses the deletion.
bool LeavesDeletionOpen(const HttpResponse& response) {
    return !response.Received() || response.IsSuccess() || response.status == 401 || response.status == 404;
}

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
    // Before the request goes out: the app may be ended before the answer comes, and the next start must not take
    // the account for one that is still there, nor make a new one in its place.
    const bool earlierUnanswered = Login::IsDeletionUnanswered();
    Login::SetDeletionUnanswered(true);
    _deleting = true;
    Rest::Send(request, [=](const HttpResponse& response) {
        _deleting = false;
        // A refusal is final for this request; one sent before it and never answered is still open.
        if (!LeavesDeletionOpen(response))
            Login::SetDeletionUnanswered(earlierUnanswered);
        if (!response.Received())
            onFailure(DeviceError(response.reason));
        else if (response.IsSuccess() && response.body == "true")
            onSuccess();
        else
            onFailure(RequestError(response.reason, response.status));
    });
}

void AccountDeletion::OnStart() {
    connect(Login::Events(), &Login::onAccountGone, this, &AccountDeletion::FinishDeletion);
    connect(Login::Events(), &Login::onAuthenticated, this, &AccountDeletion::SettleUnansweredDeletion);
    if (Login::IsAccountGone())
        FinishDeletion();
    else
        SettleUnansweredDeletion();
}

void AccountDeletion::SettleUnansweredDeletion() {
    if (Login::IsDeletionUnanswered() && Login::IsAuthenticated() && !_loading && !_checking)
        CheckAccountIsThere(0);
}

void AccountDeletion::CheckAndSendForConfirmation() {
    if (!IsPhraseTyped() || _loading)
        return;
    SetLoading(true);
    StopChecking();
    const auto fail = [this](const RequestError&) {
        OnRequestFinished(false);
        // Without a clear answer the server may have erased the account all the same, or may still do so; a token
        // refused may mean that an earlier request, given up on, has erased it already. After a refusal nothing is
        // left to settle.
        SettleUnansweredDeletion();
    };
    DeleteMyData({this, [this] { OnRequestFinished(true); }}, {this, fail});
}

void AccountDeletion::CheckAccountIsThere(size_t attempt) {
    const auto token = Login::GetAccessToken();
    if (attempt == 0)
        ++_checkRound;
    _checking = attempt < std::size(checkDelays) && token && !_loading;
    if (!_checking)
        return;
    const auto ask = [this, attempt, token, round = _checkRound] {
        const auto judge = [this, attempt, token, round](const HttpResponse& response) {
            if (round != _checkRound)
                return;
            // A token that is still good and not accepted may belong to no account any more. A refusal of one
            // token alone proves nothing, though: it is the refresh token's that tells.
            const bool refused = (response.status == 401 || response.status == 404) &&
                                 !DateAndTimeHelper::UnixTimeExpired(token->expires, 60);
            if (refused) {
                Login::AskWhetherAccountIsGone({this, [this, attempt, round] {
                                                    if (round == _checkRound)
                                                        CheckAccountIsThere(attempt + 1);
                                                }});
                return;
            }
            // By the last question a request that was given up on is no longer carried out.
            if (attempt + 1 == std::size(checkDelays) && response.IsSuccess())
                Login::SetDeletionUnanswered(false);
            CheckAccountIsThere(attempt + 1);
        };
        if (round != _checkRound)
            return;
        _checking = !_loading && Login::GetAccessToken() == token;
        if (_checking)
            Http::Send(Rest::Request(HttpMethod::Get, Links::suffix_profile), {this, judge});
    };
    _checks = Clock::After(checkDelays[attempt], {this, ask}, TimeBase::Real);
}

void AccountDeletion::FinishDeletion() {
    if (!Login::IsDeletionUnanswered())
        return;
    Log::Info("the account was deleted after all");
    StopChecking();
    if (failurePanel)
        failurePanel->Close();
    OnRequestFinished(true);
}

void AccountDeletion::StopChecking() {
    _checks.Cancel();
    _checking = false;
    ++_checkRound;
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
