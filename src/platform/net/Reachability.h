#pragma once

#include <QObject>

#include <optional>

/// Whether the device has a network. Without one, requests get no response and sockets drop.
class Reachability : public QObject {
    Q_OBJECT
public:
    static Reachability* Events();

    static bool IsReachable();
    /// Forces the answer, like a phone's flight mode; nothing goes back to asking the system.
    static void SetOverride(std::optional<bool> reachable);

signals:
    /// Open connections end on this.
    void lost();

private:
    Reachability() = default;
};
