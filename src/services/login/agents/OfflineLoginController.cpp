#include "services/login/agents/OfflineLoginController.h"

#include "services/profile/ProfileDataHolder.h"

namespace KelvoPlugins::LoginControllers::LoginAgents {

void OfflineLoginController::Authenticate(Callback<DataWithAccessToken> onSuccess, ErrorCallback) {
    ProfilePtr profile = ProfileDataHolder::Instance().profileFullData();
    if (!profile) {
        profile = std::make_shared<ProfileFullData>();
        profile->name = "guest";
    }
    onSuccess({.user_profile = profile});
}

RequestError OfflineLoginController::Refuse(const QString& operation) const {
    return DeviceError(QString("can't %1 offline account").arg(operation));
}

} // namespace KelvoPlugins::LoginControllers::LoginAgents
