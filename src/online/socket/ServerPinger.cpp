/*
 * Sends the local clock time to the server at intervals and, when it comes back, shows the
 * difference as coloured markup. A lost connection replaces the figure until the next answer
 * arrives.
 */
#include "online/socket/ServerPinger.h"

#include "online/socket/SocketHandler.h"

ColorType ServerPinger::GetColorForLatency(float milliseconds) {
    // The limits belong to the slower colour: exactly 120 is yellow and exactly 500 is red.
    return milliseconds < 120 ? ColorType::Green : milliseconds < 500 ? ColorType::Yellow : ColorType::Red;
}

QString ServerPinger::QuotedColorIt(const QString& text, ColorType color) {
    return QStringLiteral("<color=\"%1\"> %2 </color>").arg(ColorName(color).toLower(), text);
}

void ServerPinger::UpdateUI(const QString& time) {
    _pingText = QuotedColorIt("Ping", ColorType::Yellow) + time;
    emit pingTextChanged();
}

void ServerPinger::OnStart() {
    const SocketHandler* socket = SocketHandler::GetInstance();
    if (!socket)
        return;
    connect(socket, &SocketHandler::onServerResponseTimeReceived, this, [this](const PingPong& pong) {
        // The answer carries the time at which the question was sent. Sent at 12.00 and back at
        // 12.25, it gives 250 ms, shown in yellow. A negative difference counts as 0.
        const float responseTime = std::max(static_cast<float>(Clock::RealTime()) - pong.time, 0.f) * 1000;
        UpdateUI(QuotedColorIt(QString::number(std::ceil(responseTime), 'f', 0), GetColorForLatency(responseTime)));
    });
    connect(GameManager::Events(), &GameManager::connectedToServer, this, [this](bool connected) {
        if (!connected)
            UpdateUI(QuotedColorIt("unreachable", ColorType::Red));
    });
    InvokeRepeating("AskForPingTimeout", &ServerPinger::AskForPingTimeout, 1, 2);
}

void ServerPinger::AskForPingTimeout() {
    if (GameManager::LoggedInToGameplayServer())
        SocketHandler::GetInstance()->RequestPingTime({static_cast<float>(Clock::RealTime())});
    else
        Log::Info("not logged in to gameplay server");
}
