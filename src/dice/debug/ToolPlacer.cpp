/*
 * Moves its item each time the seats' initialisation is announced. The item's rectangle is mapped
 * into the camera item's coordinates, ToolRoom lists what is taken there and finds the nearest
 * free centre, and that place is mapped back into the parent's coordinates before it is written.
 */
#include "dice/debug/ToolPlacer.h"

#include "board/setup/GameMaster.h"
#include "dice/debug/ToolRoom.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/widgets/CameraHelpers.h"

#include <QQmlProperty>

void ToolPlacer::OnCreate() {
    if (GameMaster* master = GameMaster::GetInstance())
        connect(master, &GameMaster::PlayerInitializationCompleteEvent, this, &ToolPlacer::Place);
}

void ToolPlacer::Place(const PlayerList& players) {
    QQuickItem* tool = Item();
    QQuickItem* parent = tool ? tool->parentItem() : nullptr;
    // An item without a size has no rectangle to fit, and x and y are relative to a parent.
    if (!parent || tool->size().isEmpty())
        return;
    const CameraProvider* cameras = FindComponent<CameraProvider>();
    // Without a camera item, the parent's own area counts as the screen.
    const QQuickItem* view = cameras && cameras->GetCamera() ? cameras->GetCamera() : parent;
    const QRectF laidOut = tool->mapRectToItem(view, QRectF({}, tool->size()));
    const QRectF screen(0, 0, view->width(), view->height());
    const std::optional<QPointF> free = ToolRoom::FreePlace(laidOut.center(), laidOut.size(), screen,
                                                            ToolRoom::Taken(players, view, _cellsApart, tool));
    if (!free)
        return;
    // Written as QML would, so that the scene's layout no longer moves it back.
    const QPointF place = parent->mapFromItem(view, ToolRoom::Around(*free, laidOut.size()).topLeft());
    QQmlProperty(tool, "x").write(place.x());
    QQmlProperty(tool, "y").write(place.y());
}
