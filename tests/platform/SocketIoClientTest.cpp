/*
 * Runs the Socket.IO client against a real peer in a Node process. The fixture writes everything
 * the client reports, signals and echoed events alike, into `heard`, and ExpectToHear compares
 * that list in order. Events such as "drop", "freeze" and "dismiss" tell the peer to misbehave, so
 * the tests steer both ends through the one connection. Reconnecting is set to be quick, because
 * these tests wait in real time.
 */
#include "PlatformTest.h"
#include "support/BuildPaths.h"

#include "platform/net/Reachability.h"
#include "platform/net/SocketIoClient.h"

#include <QProcess>
#include <QTcpServer>

namespace {

struct Credentials {
    QString token;
    JSON_RECORD(token)
};

class SocketIo : public PlatformTest {
protected:
    // This is SetUp rather than a constructor because the fatal assertion needs a function that
    // can return early. The peer prints its port as its first line, and the address cannot be
    // built before that.
    void SetUp() override {
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer.start("node", {QString(BuildPaths::sourceFolder) + "/tests/platform/socket-peer.cjs"});
        ASSERT_TRUE(peer.waitForReadyRead());
        Create("http://127.0.0.1:" + peer.readLine().trimmed() + "/peer");
    }

    void TearDown() override {
        // The client goes first; otherwise the end of the peer would look like a lost connection
        // and set it reconnecting.
        client.reset();
        peer.closeWriteChannel();
        peer.waitForFinished();
    }

    // Replaces the client that SetUp made, so a test can point a new one at another server with a
    // shorter time limit.
    void Create(const QString& url, double connectTimeLimit = 20) {
        client = std::make_unique<SocketIoClient>(url, nullptr, SocketIoTiming{connectTimeLimit, 0.01, 0.05});
        client->SetAuthentication(Credentials{"good"});
        QObject::connect(client.get(), &SocketIoClient::connected, [this] { heard << "connected"; });
        QObject::connect(client.get(), &SocketIoClient::reconnected, [this] { heard << "reconnected"; });
        QObject::connect(client.get(), &SocketIoClient::disconnected, [this] { heard << "disconnected"; });
        QObject::connect(client.get(), &SocketIoClient::refused, [this](const QString& why) { heard << why; });
        // The number is optional and counts as 0 when it is missing, so a token "alone" sent by
        // itself is heard as "alone0".
        client->On<Credentials, std::optional<int>>(
            "echo", {&peer, [this](const Credentials& record, std::optional<int> number) {
                         heard << record.token + QString::number(number.value_or(0));
                     }});
    }

    void ExpectToHear(const QStringList& expected) {
        // Waits for enough entries but compares all of them, so an unexpected extra one fails the
        // test. The list is emptied for the next step.
        EXPECT_TRUE(Eventually([&] { return heard.size() >= expected.size(); }));
        EXPECT_EQ(std::exchange(heard, {}).join(' ').toStdString(), expected.join(' ').toStdString());
    }

    void ExpectToStayClosed() {
        // An unwanted reconnection needs time to happen, so this waits before looking.
        QTest::qWait(300);
        EXPECT_FALSE(client->IsConnected());
        EXPECT_TRUE(heard.isEmpty());
    }

    QProcess peer;
    std::unique_ptr<SocketIoClient> client;
    QStringList heard;
};

TEST_F(SocketIo, ExchangesEventsAndHoldsThemBackUntilConnected) {
    // Sent before Open, this event is lost and never echoed. The two after Open are sent before
    // the connection stands, yet they are kept and delivered in order.
    client->Emit("echo", Credentials{"closed"});
    client->Open();
    client->Emit("echo", Credentials{"सा\""}, 5, QString("surplus"));
    client->Emit("echo", Credentials{"alone"});
    ExpectToHear({"connected", "सा\"5", "alone0"});

    client->Close();
    // The signal comes within Close itself, as nothing waits for it here.
    EXPECT_EQ(std::exchange(heard, {}), QStringList{"disconnected"});
    ExpectToStayClosed();
}

TEST_F(SocketIo, SurvivesMalformedPacketsAndArguments) {
    client->Open();
    // Some of these frames are broken packets, others are proper events whose arguments do not fit
    // the handler. None may reach it or cost the connection: the list below has no "disconnected"
    // and no second "connected".
    for (const QString frame : {"", "4", "9", "0{", "42", "42[]", "42[{}]", "42{\"a\"", "40", "451-[\"echo\",{}]",
                                "42/other,[\"echo\",{}]", "42[\"echo\"]", "42[\"echo\",null]", "42[\"echo\",{},[]]"})
        client->Emit("write", frame);
    // 42 marks an event and 17 is an acknowledgement id, which has to be skipped before the array
    // is read.
    client->Emit("write", QString(R"(4217["echo",{"token":"with an id"}])"));
    ExpectToHear({"connected", "with an id0"});
}

TEST_F(SocketIo, AnswersPingsAndReconnectsWhenTheyStop) {
    int pongs = 0;
    client->On<int>("pongs", {&peer, [&](int count) { pongs = count; }});
    client->Open();
    // Twenty pings take longer than the server may stay silent, so each one must have reset the watch.
    ASSERT_TRUE(Eventually([&] { return pongs >= 20; }));
    client->Emit("freeze");
    ExpectToHear({"connected", "disconnected", "connected", "reconnected"});
}

TEST_F(SocketIo, ReconnectsAfterADropAndAfterTheNetworkReturns) {
    client->Open();
    client->Emit("drop");
    ExpectToHear({"connected", "disconnected", "connected", "reconnected"});

    Reachability::SetOverride(false);
    // Unlike an event sent before Open, one sent while the client is waiting to reconnect is kept,
    // and it arrives after the "reconnected" signal.
    client->Emit("echo", Credentials{"held"});
    ExpectToHear({"disconnected"});
    ExpectToStayClosed();
    Reachability::SetOverride(true);
    ExpectToHear({"connected", "reconnected", "held0"});
}

TEST_F(SocketIo, StaysAwayOnceRefusedOrDismissed) {
    client->SetAuthentication(Credentials{"forged"});
    client->Open();
    ExpectToHear({"bad token"});
    // A refusal is an answer, not a fault in the connection, so there is no further attempt until
    // Open is called again.
    ExpectToStayClosed();

    client->SetAuthentication(Credentials{"good"});
    client->Open();
    client->Emit("echo", Credentials{"last words"});
    client->Emit("dismiss");
    ExpectToHear({"connected", "last words0", "disconnected"});
    ExpectToStayClosed();
}

TEST_F(SocketIo, CanBeClosedWhileConnectingAndDeletedByAHandler) {
    client->Open();
    client->Close();
    // Closing before the connection stands reports nothing, not even "disconnected".
    ExpectToStayClosed();

    // The handler from Create runs first and notes "first0", then this one deletes the client in
    // the middle of handing out the event. Neither the handler after it nor the second event may
    // run on the deleted client.
    client->On<>("echo", {&peer, [this] { client.reset(); }});
    client->On<>("echo", {&peer, [] { ADD_FAILURE(); }});
    client->Open();
    client->Emit("echo", Credentials{"first"});
    client->Emit("echo", Credentials{"second"});
    ExpectToHear({"connected", "first0"});
    EXPECT_FALSE(client);
}

TEST_F(SocketIo, TriesAgainWhenAServerNeverFinishesTheHandshake) {
    // It accepts connections but never sends a byte, so only the time limit can end an attempt.
    QTcpServer mute;
    mute.listen(QHostAddress::LocalHost);
    int attempts = 0;
    QObject::connect(&mute, &QTcpServer::newConnection, [&] { ++attempts; });
    Create(QString("ws://127.0.0.1:%1").arg(mute.serverPort()), 0.05);
    client->Open();
    EXPECT_TRUE(Eventually([&] { return attempts >= 3; }));
    // Attempts that never got through are not reported as connections or losses.
    EXPECT_TRUE(heard.isEmpty());
}

} // namespace
