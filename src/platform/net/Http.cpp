/*
 * Sends HTTP requests through one shared network manager and reports each result as an
 * HttpResponse. Send creates an HttpTransfer, which is a child of that manager and keeps itself
 * alive until it has delivered. An answer, a lost network, a timeout and a cancellation all meet
 * in Finish, where the first one wins, and Deliver then runs the completion from the event loop.
 * EndAll bypasses this path and stops the transfers without completions.
 */
#include "platform/net/Http.h"

#include "engine/time/Clock.h"
#include "platform/net/Reachability.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

using Outcome = HttpResponse::Outcome;

// Becomes null when the application deletes the manager, its child, so no dangling pointer
// remains.
QPointer<QNetworkAccessManager> network;

QNetworkAccessManager& Network() {
    if (!network)
        network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

QByteArray VerbOf(HttpMethod method) {
    switch (method) {
    case HttpMethod::Post:
        return "POST";
    case HttpMethod::Patch:
        return "PATCH";
    case HttpMethod::Delete:
        return "DELETE";
    case HttpMethod::Get:
        break;
    }
    return "GET";
}

QNetworkReply* StartRequest(const HttpRequest& request) {
    QNetworkRequest outgoing{QUrl(request.url)};
    // Set before the caller's headers, so that a "Content-Type" among them replaces it.
    if (request.method != HttpMethod::Get)
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // A line break inside a value would end the header early, so it becomes a space.
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name.toUtf8(), value.toUtf8().replace('\r', ' ').replace('\n', ' '));
    // A redirect repeats the headers, and credentials must not follow it to another server.
    if (outgoing.hasRawHeader("Authorization"))
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    if (request.method == HttpMethod::Get)
        return Network().get(outgoing);
    // A form takes precedence over a raw body. URL-encoded text is plain ASCII, so Latin-1 loses
    // nothing.
    const QByteArray body = request.form.empty() ? request.body : Url::EncodeFields(request.form).toLatin1();
    return Network().sendCustomRequest(outgoing, VerbOf(request.method), body);
}

/// Qt also reports an error status as an error; only the others mean that no whole answer arrived.
bool IsTransportError(QNetworkReply::NetworkError error) {
    // Qt orders its errors by kind: connection and proxy errors come before ContentAccessDenied,
    // those for HTTP statuses from there on. ProtocolFailure lies above that border and has to be
    // named.
    return (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ProtocolFailure;
}

// A 404 thus counts as answered, with its status and body, while a connection that breaks after a
// 200 header counts as failed. Status 0 means that no HTTP status arrived at all.
HttpResponse ResponseOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || IsTransportError(reply.error()))
        return {.outcome = Outcome::Failed, .reason = reply.errorString()};
    return {Outcome::Answered, status, reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
            reply.readAll()};
}

} // namespace

/// One request from its start to the delivery of its completion, after which it deletes itself.
class HttpTransfer : public QObject {
public:
    // The manager as parent lets EndAll find the transfer. A request that cannot start still takes
    // the way through Finish, so its completion also comes after Send has returned.
    HttpTransfer(const HttpRequest& request, Callback<HttpResponse> onDone)
        : QObject(&Network()), _onDone(std::move(onDone)) {
        if (!Url::IsWeb(request.url))
            Abandon(Outcome::Failed, "Invalid address");
        else if (!Reachability::IsReachable())
            Abandon(Outcome::Failed, "No network");
        else
            Start(request);
    }

    void Abandon(Outcome outcome, const QString& reason) { Finish({.outcome = outcome, .reason = reason}); }

    /// Ends the request at once, without a completion, for a program that is ending.
    void End() {
        // Set first, so that a timeout or a cancellation that still comes finds the transfer
        // finished.
        _finished = true;
        if (!_reply)
            return;
        _reply->disconnect(this);
        _reply->abort();
        // Deleted directly, because deleteLater needs an event loop, which may not run again in a
        // program that is ending.
        delete std::exchange(_reply, nullptr);
    }

private:
    void Start(const HttpRequest& request) {
        _reply = StartRequest(request);
        _reply->setParent(this);
        connect(_reply, &QNetworkReply::finished, this, [this] { Finish(ResponseOf(*_reply)); });
        connect(_reply, &QNetworkReply::downloadProgress, this,
                [onProgress = request.onProgress](qint64 received, qint64 total) { onProgress(received, total); });
        connect(Reachability::Events(), &Reachability::lost, this, [this] { Abandon(Outcome::Failed, "No network"); });
        // The timer is not stopped by an answer; if it runs out before the transfer is deleted,
        // Finish ignores it.
        QTimer::singleShot(qRound(request.timeLimit * 1000), this,
                           [this] { Abandon(Outcome::TimedOut, "Request timed out"); });
    }

    void Finish(const HttpResponse& response) {
        if (std::exchange(_finished, true))
            return;
        if (_reply) {
            _reply->disconnect(this);
            // One that has failed already ends by itself: aborting it would report a second error.
            if (_reply->isRunning() && _reply->error() == QNetworkReply::NoError)
                _reply->abort();
        }
        // Finish can run inside the constructor or inside a signal of the reply. Queueing lets
        // both return before the completion runs.
        QMetaObject::invokeMethod(
            this, [this, response] { Deliver(response); }, Qt::QueuedConnection);
    }

    void Deliver(const HttpResponse& response) {
        // Only schedules the deletion, so the members stay valid while the completion runs.
        deleteLater();
        _onDone(response);
        _outsideWait.reset();
    }

    Callback<HttpResponse> _onDone;
    QNetworkReply* _reply = nullptr;
    bool _finished = false;
    std::optional<Clock::OutsideWait> _outsideWait{std::in_place};
};

HttpCall::HttpCall(HttpTransfer* transfer) : _transfer(transfer) {}

void HttpCall::Cancel() {
    // The cast holds because the constructor takes nothing but an HttpTransfer. Between Finish and
    // Deliver a cancellation changes nothing, and the completion still gets the first outcome.
    if (_transfer)
        static_cast<HttpTransfer*>(_transfer.data())->Abandon(Outcome::Cancelled, "Request cancelled");
}

HttpCall Http::Send(const HttpRequest& request, Callback<HttpResponse> onDone) {
    return HttpCall(new HttpTransfer(request, std::move(onDone)));
}

void Http::EndAll() {
    if (!network)
        return;
    // End deletes the reply, a child of the transfer, but not the transfer itself, so this list
    // does not change during the loop.
    for (QObject* child : network->children()) {
        if (auto* transfer = dynamic_cast<HttpTransfer*>(child))
            transfer->End();
    }
}

HttpCall Http::Get(const QString& url, Callback<HttpResponse> onDone) {
    return Send({.url = url}, std::move(onDone));
}
