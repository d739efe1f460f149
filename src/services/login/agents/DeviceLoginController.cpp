#include "services/login/agents/DeviceLoginController.h"

#include "engine/core/Log.h"
#include "foundation/helpers/ApplicationHelper.h"
#include "foundation/storage/LocalData.h"
#include "services/config/Links.h"
#include "services/login/agents/LoginRequest.h"
#include "services/rest/ApiConstants.h"

namespace KelvoPlugins::LoginSystem::LoginAgents {
namespace {

constexpr auto Key_DeviceLoginData = "DeviceLoginData";

struct DeviceLoginData {
    bool isLoggedIn = false;
    JSON_RECORD(isLoggedIn)
};

} // namespace

void DeviceLoginController::Authenticate(Callback<DataWithAccessToken> onSuccess, ErrorCallback onFailure) {
    if (!RequireLinks("Links are not updated yet", onFailure) || !_login.Join(onSuccess, onFailure))
        return;
    SendLoginRequest(Links::suffix_guest_login, {Fields::deviceId, Utility::ApplicationHelper::GetDeviceUniqueId()},
                     "Device Login Fail", {this, &DeviceLoginController::OnDeviceLoginSuccess},
                     {this, &DeviceLoginController::OnDeviceLoginFailure});
}

void DeviceLoginController::OnDeviceLoginSuccess(const DataWithAccessToken& reply) {
    LocalData::SaveObject(Key_DeviceLoginData, DeviceLoginData{true});
    _login.OnSuccess()(reply);
}

void DeviceLoginController::OnDeviceLoginFailure(const RequestError& error) {
    _login.OnFailure()(error);
}

void DeviceLoginController::ConnectedToAnotherAccount() {
    LocalData::DeleteData(Key_DeviceLoginData);
}

RequestError DeviceLoginController::Refuse(const QString& operation) const {
    Log::Warning(QString("Can't %1 device to account, only authenticate is allowed").arg(operation));
    return DeviceError("Device link not allowed");
}

} // namespace KelvoPlugins::LoginSystem::LoginAgents
