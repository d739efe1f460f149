#pragma once

#include "engine/scene/SceneComponent.h"
#include "platform/device/Device.h"

/// Opens the links of its RichLabel in the browser.
class LinkHrefText : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnCreate() override { connect(Item(), SIGNAL(linkActivated(QString)), this, SLOT(OpenLink(QString))); }

private slots:
    void OpenLink(const QString& link) { Device::OpenUrl(link); }
};
