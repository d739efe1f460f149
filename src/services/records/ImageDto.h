#pragma once

#include "platform/json/Json.h"

namespace KelvoPlugins::Models {

/// A picture on the server.
struct ImageDto {
    QString path;
    QString mimetype;
    QString file_url;
    JSON_RECORD(path, mimetype, file_url)
};

} // namespace KelvoPlugins::Models
