#pragma once

#include "engine/scene/SceneComponent.h"

class OnlineMoveValidator;

/// Shows the away panel while the seat plays by itself, and ends away mode at any touch. Idle in an offline match.
class AFKHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool away MEMBER _away NOTIFY awayChanged)
public:
    void DisableAutoPlay();

signals:
    void awayChanged();

protected:
    void OnStart() override;
    void OnDestroy() override;
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    QPointer<OnlineMoveValidator> _onlineMoveValidator;
    bool _away = false;
};
