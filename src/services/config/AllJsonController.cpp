/*
 * Loads the configuration document and keeps it in a single service object. UpdateAllJson
 * subscribes to the network's return and tries at once if there is a connection. A good reply is
 * stored, checked for maintenance and updates, and then announced, whereas a failure is only
 * announced and waits for the next trigger.
 */
#include "services/config/AllJsonController.h"

#include "engine/core/Log.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "services/Service.h"
#include "services/config/Config.h"
#include "services/config/GameUpdateChecker.h"
#include "services/config/MaintenanceChecker.h"
#include "services/rest/Rest.h"

#include <stdexcept>

namespace KelvoPlugins::AllJson::Controller {

AllJsonController* AllJsonController::Events() {
    return &Service<AllJsonController>();
}

void AllJsonController::UpdateAllJson() {
    // The subscription stays after a success; FetchData then returns early.
    connect(InternetConnectionTester::Events(), &InternetConnectionTester::onInternetAvailable, Events(),
            &AllJsonController::FetchData, Qt::UniqueConnection);
    if (InternetConnectionTester::IsInternetConnectionAvailable())
        Events()->FetchData();
}

std::shared_ptr<const AllJsonDto> AllJsonController::GetFetchedAllJson() {
    return Events()->_allJsonDto;
}

bool AllJsonController::IsAllJsonFetched() {
    return GetFetchedAllJson() != nullptr;
}

void AllJsonController::FetchData() {
    Log::Info("trying to fetch all json ");
    // The exchange marks a fetch as running and tells whether one already was, so of two quick
    // calls only the first sends a request.
    if (_allJsonDto || std::exchange(_isFetching, true))
        return;
    Http::Get(Values::Config::allJsonUrl(), {this, [this](const HttpResponse& reply) { AllJsonCallback(reply); }});
}

void AllJsonController::AllJsonCallback(const HttpResponse& response) {
    // Cleared before the outcome is examined, since a flag left set after a failure would block
    // each later attempt.
    _isFetching = false;
    if (!Rest::IsSuccess(response)) {
        emit onAllJsonUpdateFailed(Rest::ErrorOf(response, response.reason));
        return;
    }
    // Stored before the signal goes out, so listeners that call GetFetchedAllJson already find the
    // document.
    _allJsonDto = Json::ReadShared<AllJsonDto>(response.body);
    if (!_allJsonDto) {
        const RequestError error = DeviceError("all json url error ! , need to change json format");
        TelemetryInit::CrashExceptionLog(std::runtime_error(error.GetErrorMessage().toStdString()));
        emit onAllJsonUpdateFailed(error);
        return;
    }
    MaintenanceChecker::CheckMaintenanceRunning(*_allJsonDto);
    GameUpdateChecker::CheckIfUpdateRequired(*_allJsonDto);
    emit onAllJsonUpdated(*_allJsonDto);
    Log::Info("all json fetched " + response.Text());
}

} // namespace KelvoPlugins::AllJson::Controller
