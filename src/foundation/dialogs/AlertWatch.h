#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Tells whether an alert is open, so that a wait card or banner can step back while the alert has the word.
class AlertWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)
public:
    explicit AlertWatch(QObject* parent = nullptr);
    ~AlertWatch() override;

    static bool IsOpen();
    /// The dialogs report here as they open and close.
    static void Set(bool open);

signals:
    void openChanged();
};
