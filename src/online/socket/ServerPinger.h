#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/helpers/ColorType.h"

/// Measures the latency of the gameplay server every two seconds.
class ServerPinger : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Markup; empty until something is known.
    Q_PROPERTY(QString pingText MEMBER _pingText NOTIFY pingTextChanged)
public:
    static ColorType GetColorForLatency(float milliseconds);
    static QString QuotedColorIt(const QString& text, ColorType color);
    void UpdateUI(const QString& time);

signals:
    void pingTextChanged();

protected:
    void OnStart() override;

private:
    static void AskForPingTimeout();

    QString _pingText;
};
