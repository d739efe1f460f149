#pragma once

#include "engine/scene/SceneComponent.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"

/// Opens the log server's page in the browser.
class GameLogLinkOpener : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void Open() { Device::OpenUrl(Platform::ServerUrl("tester")); }
};
