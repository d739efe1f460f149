/*
 * Exercises the HTTP client against a loopback server inside the same process, so both sides
 * advance only while the event loop runs. Start sends a request and checks that nothing completes
 * inside the call, Await runs events until the answer comes, and Send does both. Tests shape the
 * server by changing `reply` and then look at `request` for the text that arrived.
 */
#include "PlatformTest.h"

#include "platform/net/Http.h"
#include "platform/net/Reachability.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using Outcome = HttpResponse::Outcome;

/// Talks to a loopback server that keeps the bytes of the last request and answers with those of `reply`, if any.
class HttpTest : public PlatformTest {
protected:
    HttpTest() {
        server.listen(QHostAddress::LocalHost);
        url = QString("http://127.0.0.1:%1/route").arg(server.serverPort());
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            // Each connection starts a new record, so `request` never mixes two requests.
            request.clear();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(*socket); });
        });
    }

    // The bytes may arrive in several pieces, so nothing is answered until the blank line and the
    // announced body are there. A request without Content-Length gives an empty capture, which
    // converts to 0, so its headers alone are enough. The body is counted in characters, which
    // equals the byte count for ASCII bodies such as encoded forms.
    void Serve(QTcpSocket& socket) {
        request += socket.readAll();
        const int length = QRegularExpression("Content-Length: (\\d+)").match(request).captured(1).toInt();
        if (reply.isEmpty() || !request.contains("\r\n\r\n") || RequestBody().size() < length)
            return;
        socket.write(reply);
        socket.disconnectFromHost();
    }

    // Takes everything after the first blank line, including any later blank lines in the body.
    QString RequestBody() const { return request.section("\r\n\r\n", 1); }

    // The length is fixed from the whole body here, so a reply shortened afterwards announces more
    // than it delivers.
    static QByteArray Reply(const QByteArray& status, const QByteArray& body) {
        return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\n\r\n" + body;
    }

    HttpCall Start(const HttpRequest& outgoing) {
        // Responses of an earlier request must go, since Await expects exactly one.
        responses.clear();
        const HttpCall call = Http::Send(outgoing, {&server, [this](HttpResponse done) { responses.push_back(done); }});
        EXPECT_TRUE(responses.empty()) << "completed inside the call";
        return call;
    }

    HttpResponse Await() {
        EXPECT_TRUE(Eventually([this] { return !responses.empty(); }));
        // One more round of events gives a wrongly repeated completion the chance to show up in
        // the count below.
        QCoreApplication::processEvents();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    HttpResponse Send(const HttpRequest& outgoing) {
        Start(outgoing);
        return Await();
    }

    QTcpServer server;
    QString url;
    QString request;
    QByteArray reply = Reply("200 OK", "fine");
    std::vector<HttpResponse> responses;
};

TEST_F(HttpTest, SendsFormsEncodedAndInOrderWithEveryMethod) {
    for (const auto& [method, verb] :
         {std::pair{HttpMethod::Post, "POST"}, {HttpMethod::Patch, "PATCH"}, {HttpMethod::Delete, "DELETE"}}) {
        const auto response = Send({method, url, {{"z", "a+b &é"}, {"a", ""}}, {{"Authorization", "Bearer t"}}});
        EXPECT_TRUE(response.IsSuccess());
        EXPECT_EQ(response.Text(), "fine");
        EXPECT_TRUE(request.startsWith(verb + QString(" /route ")));
        EXPECT_TRUE(request.contains("Authorization: Bearer t\r\n"));
        EXPECT_TRUE(request.contains("Content-Type: application/x-www-form-urlencoded\r\n"));
        // A space becomes %20 rather than a plus, é is sent as its two UTF-8 bytes, and an empty
        // value keeps its equals sign.
        EXPECT_EQ(RequestBody(), "z=a%2Bb%20%26%C3%A9&a=");
    }
}

TEST_F(HttpTest, SendsQueriesAndRawBodies) {
    // A repeated key stays repeated and in order. The # must be escaped, or the rest of the
    // address would count as a fragment.
    Send({.url = Url::WithQuery(url, {{"ids", "1+#&"}, {"ids", "2"}})});
    EXPECT_TRUE(request.startsWith("GET /route?ids=1%2B%23%26&ids=2 "));

    Send({.method = HttpMethod::Post, .url = url, .headers = {{"Content-Type", "application/json"}}, .body = "[1]"});
    EXPECT_TRUE(request.contains("Content-Type: application/json\r\n"));
    EXPECT_EQ(RequestBody(), "[1]");
}

TEST_F(HttpTest, AnErrorStatusIsAnAnswerWithItsReasonAndBody) {
    for (const int status : {400, 401, 404, 422, 500}) {
        reply = Reply(QByteArray::number(status) + " Not Today", "why");
        const auto response = Send({HttpMethod::Post, url});
        EXPECT_TRUE(response.Received());
        EXPECT_FALSE(response.IsSuccess());
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.reason, "Not Today");
        EXPECT_EQ(response.body, "why");
    }
}

TEST_F(HttpTest, WithoutAWholeAnswerThereIsNoResponse) {
    // The header still promises four bytes while only "fi" is sent before the connection closes,
    // so the first address yields a cut answer. The others fail for lack of a listener or a usable
    // address.
    reply.chop(2);
    for (const QString& address : {url, QString("http://127.0.0.1:1/"), QString("file:///etc/passwd"), QString()}) {
        const auto response = Send({.url = address});
        EXPECT_EQ(response.outcome, Outcome::Failed) << qPrintable(address);
        EXPECT_FALSE(response.IsSuccess());
    }
}

TEST_F(HttpTest, AWaitEndsByTimeLimitCancellationOrLossOfNetwork) {
    // With an empty reply Serve never answers, so each wait has to be ended from the client's
    // side.
    reply.clear();
    EXPECT_EQ(Send({.url = url, .timeLimit = 0.05}).outcome, Outcome::TimedOut);

    HttpCall call = Start({.url = url});
    call.Cancel();
    // Cancelling twice must be harmless; Await would notice a second response.
    call.Cancel();
    EXPECT_EQ(Await().outcome, Outcome::Cancelled);

    Start({.url = url});
    // Losing the network ends the request already under way, and the send after it fails for the
    // same reason without a new loss.
    Reachability::SetOverride(false);
    EXPECT_EQ(Await().reason, "No network");
    EXPECT_EQ(Send({.url = url}).reason, "No network");
}

TEST_F(HttpTest, ARequestOutlivesItsReceiverButItsReplyDoesNot) {
    auto receiver = std::make_unique<QObject>();
    Http::Get(url, {receiver.get(), [](const HttpResponse&) { ADD_FAILURE(); }});
    // The receiver goes before the event loop has run, so the request reaches the server
    // afterwards with nobody left to tell. The handler fails the test if it is ever called.
    receiver.reset();
    ASSERT_TRUE(Eventually([this] { return !request.isEmpty(); }));
    EXPECT_TRUE(Send({.url = url}).IsSuccess());
}

} // namespace
