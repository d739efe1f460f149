#pragma once

#include "platform/net/Http.h"

#include <QStringList>

#include <optional>

namespace KelvoPlugins::Utility {

/// Why a service call failed. Making one writes it to the error log.
class RequestError {
public:
    /// `errorCode` is the HTTP status, or -1 when the failure has none.
    RequestError(QString errorMessage, int errorCode, QStringList errors = {});

    const QString& GetErrorMessage() const { return _errorMessage; }
    int GetErrorCode() const { return _errorCode; }
    const QStringList& GetErrors() const { return _errors; }
    void Log() const;

private:
    QString _errorMessage;
    int _errorCode;
    QStringList _errors;
};

/// Reads the server's error bodies.
class HttpResponseExtension {
public:
    /// Nothing for a success. A body that is not the server's error record gives the reason text and code -1.
    static std::optional<RequestError> GetErrorObject(const HttpResponse& response);
};

} // namespace KelvoPlugins::Utility

using KelvoPlugins::Utility::HttpResponseExtension;
using KelvoPlugins::Utility::RequestError;
