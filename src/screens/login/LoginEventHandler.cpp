/*
 * Listens to Login's signals and answers each with a log entry and a signal of its own, which the
 * scene can bind to.
 */
#include "screens/login/LoginEventHandler.h"

#include "engine/core/Log.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "services/login/Login.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

void LoginEventHandler::OnCreate() {
    connect(Login::Events(), &Login::onLogin, this, &LoginEventHandler::OnLoginSuccess);
    connect(Login::Events(), &Login::onAuthenticationFailed, this, &LoginEventHandler::OnLoginFail);
}

void LoginEventHandler::OnLoginSuccess() {
    // The profile can be null here; then only the log entry is left out, and the scene still hears
    // of the login.
    if (const ProfilePtr profile = Profile::GetMyProfileData())
        Log::Info("My id is " + profile->id);
    emit loginSuccessEvent();
}

void LoginEventHandler::OnLoginFail() {
    TelemetryInit::CrashLog("OOps could not login to login server");
    Log::Info("Oops could not login to Login Server");
    emit loginFailEvent();
}
