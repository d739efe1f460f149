#pragma once

#include "engine/scene/SceneComponent.h"

namespace NewSystem::InviteSystem {

/// The invite button of a row of the invite-friends panel: sends, then rests for a while.
class InviteSystemUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool sending MEMBER _sending NOTIFY sendingChanged)
public:
    static constexpr double restTime = 5;

    Q_INVOKABLE void Invite(const QString& playerId);

signals:
    void sendingChanged();

protected:
    void OnEnable() override { SetSending(false); }

private:
    void SetSending(bool sending);

    bool _sending = false;
};

} // namespace NewSystem::InviteSystem
