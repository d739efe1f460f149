#pragma once

#include "engine/scene/SceneComponent.h"

#include <QQmlComponent>

/// Drifts its cloud sideways, and removes it once it has left its parent.
class CloudsBehaviour : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double speed MEMBER speed)
protected:
    void OnFrame() override;

private:
    double speed = 0;
};

/// Sends off one cloud of each template, from its spawn point, every three seconds.
class CloudSpawnerUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQmlComponent> clouds READ Clouds)
    Q_PROPERTY(QVariantList spawnPoints MEMBER spawnPoints)
    /// The time until the next clouds.
    Q_PROPERTY(double intervalBetweenSpawn MEMBER intervalBetweenSpawn)
protected:
    void OnFrame() override;

private:
    QQmlListProperty<QQmlComponent> Clouds() { return {this, &clouds}; }

    QList<QQmlComponent*> clouds;
    QVariantList spawnPoints;
    double intervalBetweenSpawn = 3;
};
