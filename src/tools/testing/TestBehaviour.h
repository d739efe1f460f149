#pragma once

#include "tools/testing/KeyboardTool.h"

#include <QThread>
#include <QThreadPool>

/// Logs from a worker thread after two seconds.
class TaskTest {
public:
    void GetItemName() const {
        // The task is given up only if it has not begun within a second. It has a pool of its own: the shared one
        // also paints, and a task asleep there would hold up the frames.
        static QThreadPool tasks;
        tasks.start([cancellation = QDeadlineTimer(1000)] {
            if (cancellation.hasExpired())
                return;
            QThread::sleep(2);
            Log::Info("item name is apple");
        });
    }
};

/// Key T starts a TaskTest.
class TestBehaviour : public KeyboardTool {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnKey(int key) override {
        if (key != Qt::Key_T)
            return;
        Log::Info("button pressed");
        TaskTest().GetItemName();
    }
};
