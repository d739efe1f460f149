#pragma once

#include "platform/review/IStoreReview.h"

#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// Stands in for the store's review flow: a "Test" dialog shows while it is open. It fails without a network.
class TestReview : public QObject, public IStoreReview {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool open READ IsOpen NOTIFY changed)
public:
    static TestReview* Instance();
    static TestReview* create(QQmlEngine*, QJSEngine*);

    Future<std::optional<ReviewInfo>> RequestReviewFlow() override;
    Future<bool> LaunchReviewFlow(ReviewInfo info) override;

    bool IsOpen() const { return _launch.has_value(); }
    Q_INVOKABLE void Close();

signals:
    void changed();

private:
    TestReview() = default;

    std::optional<Future<bool>> _launch;
    int _lastTicket = 0;
};
