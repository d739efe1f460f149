/*
 * Moves each cloud by elapsed time and deletes it past the edge it drifts towards, while a
 * countdown adds new ones.
 */
#include "foundation/widgets/Clouds.h"

#include "engine/scene/SceneObjects.h"

void CloudsBehaviour::OnFrame() {
    QQuickItem* cloud = Item();
    cloud->setX(cloud->x() + speed * Clock::DeltaTime());
    // Rightward, the cloud's left edge must pass the parent's width; otherwise its right edge must
    // pass 0.
    if (speed > 0 ? cloud->x() > cloud->parentItem()->width() : cloud->x() + cloud->width() < 0)
        Destroy(cloud);
}

void CloudSpawnerUI::OnFrame() {
    intervalBetweenSpawn -= Clock::DeltaTime();
    if (intervalBetweenSpawn > 0)
        return;
    intervalBetweenSpawn = 3;
    for (qsizetype k = 0; k < clouds.size(); ++k) {
        // A template without a matching spawn point starts at the origin.
        if (QQuickItem* cloud = Instantiate(clouds[k], Item()))
            cloud->setPosition(spawnPoints.value(k).toPointF());
    }
}
