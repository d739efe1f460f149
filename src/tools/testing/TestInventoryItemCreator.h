#pragma once

#include "engine/scene/SceneComponent.h"
#include "platform/net/Http.h"

/// Writes the download test's descriptor file, unless there is one. The sample bundles' versions come from the server.
class TestInventoryItemCreator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The file is there, or could not be made.
    Q_PROPERTY(bool finished MEMBER _finished NOTIFY finishedChanged)
public:
    static constexpr auto _fileName = "/Inventory.txt";

signals:
    void finishedChanged();

protected:
    void OnStart() override;

private:
    void WriteSamples(const HttpResponse& bundleList);
    void Finish();

    bool _finished = false;
};
