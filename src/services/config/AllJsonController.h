#pragma once

#include "services/config/AllJsonDto.h"
#include "services/rest/RequestCallbacks.h"

#include <QObject>

struct HttpResponse;

namespace KelvoPlugins::AllJson::Controller {

/// Fetches the configuration document once per run and holds it for everybody.
class AllJsonController : public QObject {
    Q_OBJECT
public:
    static AllJsonController* Events();

    /// Fetches now if there is a network, and whenever it returns, until a fetch has succeeded.
    static void UpdateAllJson();
    /// Null until the document has arrived, which may be never.
    static std::shared_ptr<const AllJsonDto> GetFetchedAllJson();
    static bool IsAllJsonFetched();

signals:
    void onAllJsonUpdated(const KelvoPlugins::AllJsonDto& document);
    void onAllJsonUpdateFailed(const KelvoPlugins::RequestError& error);

private:
    void FetchData();
    void AllJsonCallback(const HttpResponse& response);

    std::shared_ptr<const AllJsonDto> _allJsonDto;
    bool _isFetching = false;
};

} // namespace KelvoPlugins::AllJson::Controller

namespace KelvoPlugins {
using AllJson::Controller::AllJsonController;
} // namespace KelvoPlugins
