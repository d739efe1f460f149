#pragma once

#include "engine/scene/SceneComponent.h"

namespace Deeplinking {

/// In the main menu: joins the private room of the latest link, once the gameplay server is connected.
class DeeplinkingHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool joining MEMBER _joining NOTIFY joiningChanged)
public:
    /// Set when a match is left for a link, so that the next menu joins its room.
    static inline bool checkDeeplink = false;

    void JoinRoom();

signals:
    void joiningChanged();

protected:
    void OnStart() override;

private:
    void ServeWaitingLink();

    bool _joining = false;
};

} // namespace Deeplinking
