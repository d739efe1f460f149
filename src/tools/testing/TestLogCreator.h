#pragma once

#include "tools/testing/KeyboardTool.h"

namespace Logger::Test {

/// Makes records of every type for trying the console. Keys W, L and E make long ones.
class TestLogCreator : public KeyboardTool {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void CreateLogWithCustomType() const;
    Q_INVOKABLE void CreateAlllLogs() const;
    Q_INVOKABLE void CreateWarning();
    Q_INVOKABLE void CreateLog();
    /// Logs a rising number in every frame, until the tool is closed.
    Q_INVOKABLE void CheckLog();

protected:
    void OnKey(int key) override;

private:
    static Routine CountEveryFrame();

    QHash<int, int> _keyCounters;
    int _warningCounter = 0;
    int _logCounter = 0;
};

/// Tries the cutting of a preview: key L loads a long sentence, key S logs its beginning.
class TestMShorter : public KeyboardTool {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int characterLength MEMBER characterLength)
protected:
    void OnKey(int key) override;

private:
    int characterLength = 20;
    QString previewString;
};

} // namespace Logger::Test
