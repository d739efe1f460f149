#pragma once

#include "services/records/FriendDto.h"
#include "tools/testing/KeyboardTool.h"

/// Exercises the profile service (keys A, Space and 1) and times a search through a large friend list.
class PluginTest : public KeyboardTool {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void FillUp();
    Q_INVOKABLE void Find() const;
    void GetData();

protected:
    void OnKey(int key) override;

private:
    std::vector<KelvoPlugins::Models::FriendPtr> users;
};
