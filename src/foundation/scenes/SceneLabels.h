#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneManager.h"

/// The growing row of dots behind a loading label. It starts afresh whenever its item is shown.
class TransitionMainGame : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dots MEMBER _dots NOTIFY dotsChanged)
signals:
    void dotsChanged();

protected:
    void OnEnable() override { StartRoutine(AppendDots()); }

private:
    Routine AppendDots() {
        _dots.clear();
        emit dotsChanged();
        for (co_await Seconds(1);; co_await Seconds(0.35)) {
            _dots += '.';
            emit dotsChanged();
        }
    }

    QString _dots;
};

/// Tells how long the scene took to reach its start hooks.
class SceneLoadTime : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString loadTime MEMBER _loadTime NOTIFY loadTimeChanged)
signals:
    void loadTimeChanged();

protected:
    void OnStart() override {
        _loadTime = QStringLiteral("Scene Load time : %1").arg(SceneManager::TimeSinceSceneLoad());
        emit loadTimeChanged();
    }

private:
    QString _loadTime;
};
