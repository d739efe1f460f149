/*
 * Turns a failed HTTP response into an error object, preferring the server's own message to the
 * reason text, and logs the error as it is built.
 */
#include "foundation/net/RequestError.h"

#include "engine/core/Log.h"
#include "platform/json/Json.h"

namespace {

struct ServerErrorData {
    QString message;
    QStringList errors;
    JSON_RECORD(message, errors)
};

} // namespace

RequestError::RequestError(QString errorMessage, int errorCode, QStringList errors)
    : _errorMessage(std::move(errorMessage)), _errorCode(errorCode), _errors(std::move(errors)) {
    // Copies and moves do not pass through this constructor, so handing an error on adds no
    // further log line.
    Log();
}

void RequestError::Log() const {
    ::Log::Error(QStringLiteral("error :  %1 \n statusCode : %2").arg(_errorMessage, QString::number(_errorCode)));
}

std::optional<RequestError> HttpResponseExtension::GetErrorObject(const HttpResponse& response) {
    if (response.IsSuccess()) {
        ::Log::Warning("Cant get error, response is success");
        return std::nullopt;
    }
    const auto body = Json::Read<ServerErrorData>(response.body);
    // The code is -1 here even though the response has a status.
    if (!body)
        return RequestError(response.reason, -1);
    // An empty message falls back to the reason text, but the status and the error list are kept.
    return RequestError(body->message.isEmpty() ? response.reason : body->message, response.status, body->errors);
}
