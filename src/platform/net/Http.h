#pragma once

#include "engine/core/Callback.h"
#include "platform/net/Url.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

enum class HttpMethod { Get, Post, Patch, Delete };

/// One request. Replies are never taken from a cache.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    QString url{};
    /// Sent URL-encoded, in this order, as the body.
    HttpFields form{};
    HttpFields headers{};
    /// The body of a request without a form; give its "Content-Type" among the headers.
    QByteArray body{};
    /// Seconds of true time for the whole exchange.
    double timeLimit = 10;
    /// Bytes received so far, and their total or -1.
    Callback<qint64, qint64> onProgress{};
};

/// The server's answer, or the reason why there is none.
struct HttpResponse {
    enum class Outcome { Answered, Failed, TimedOut, Cancelled };

    Outcome outcome = Outcome::Failed;
    /// Zero without an answer.
    int status = 0;
    /// The status line's reason text, or what went wrong when there is no answer.
    QString reason{};
    QByteArray body{};

    /// The server answered, whatever the status.
    bool Received() const { return outcome == Outcome::Answered; }
    bool IsSuccess() const { return (status >= 200 && status < 300) || status == 304; }
    QString Text() const { return QString::fromUtf8(body); }
};

class HttpTransfer;

/// A handle on a request in flight. Dropping it lets the request go on.
class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(HttpTransfer* transfer);

    /// Abandons the request; it completes as cancelled. Does nothing once it is over.
    void Cancel();

private:
    QPointer<QObject> _transfer;
};

namespace Http {

/// Sends the request. The completion comes exactly once, and never inside this call.
HttpCall Send(const HttpRequest& request, Callback<HttpResponse> onDone);
HttpCall Get(const QString& url, Callback<HttpResponse> onDone);

/// Ends every request in flight, without completions, for a program on its way out: Qt runs part of each request
/// on a thread of its own and leaves that part behind if the program ends while the request still runs.
void EndAll();

} // namespace Http
