/*
 * Watches the pointer events of the whole window and logs what lies under a finished tap.
 * eventFilter takes a release if _isTapRead allows it, RecordTap collects the controls there, and
 * a delayed ReadTapState opens the gate again. The events themselves pass on unchanged.
 */
#include "tools/tracker/TapListener.h"

#include "engine/Engine.h"
#include "tools/logs/LogCatcher.h"
#include "tools/tracker/TrackerRecords.h"

namespace Tracker::Scripts {
namespace {

/// The controls under a point, topmost first.
void CollectHits(const QQuickItem* item, QPointF windowPoint, QStringList& names) {
    const bool isUnder = item->contains(item->mapFromScene(windowPoint));
    // An item that does not clip is searched even when the point is outside it, because its
    // children may reach beyond its edges.
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !isUnder))
        return;
    QList<QQuickItem*> children = item->childItems();
    // Siblings of equal z keep their order, in which later ones are painted on top; going through
    // the list backwards thus meets the topmost first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem* child : children | std::views::reverse)
        CollectHits(child, windowPoint, names);

    // Every text listens for taps on links, without being a control.
    if (isUnder && item->acceptedMouseButtons() != Qt::NoButton && !item->inherits("QQuickText"))
        names.append(item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName());
}

} // namespace

void TapListener::OnStart() {
    Engine::Instance()->Window().installEventFilter(this);
}

bool TapListener::eventFilter(QObject*, QEvent* event) {
    const bool isRelease = event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd;
    // The flag is cleared only for a release, since the exchange is not evaluated for other
    // events.
    if (isRelease && std::exchange(_isTapRead, false)) {
        // The cast holds because both event types accepted above are pointer events.
        RecordTap(static_cast<QPointerEvent*>(event)->point(0).scenePosition());
        Invoke(
            "ReadTapState", [this] { ReadTapState(); }, tapInterval);
    }
    // False lets the event travel on, so the tapped control still reacts.
    return false;
}

void TapListener::RecordTap(QPointF windowPoint) const {
    const QQuickItem* stage = Engine::Instance()->Window().Stage();
    QStringList hits;
    CollectHits(stage, windowPoint, hits);

    const QPointF point = stage->mapFromScene(windowPoint);
    // Positions are fractions of the stage, with y counted from the bottom: on a stage of 800 by
    // 600 the point (200, 150) becomes (0.25, 0.75).
    const TouchInfo::Position position{static_cast<float>(point.x() / stage->width()),
                                       static_cast<float>(1 - point.y() / stage->height())};
    // A tap that hits no control leaves the list empty and records nothing.
    for (const QString& name : _isReadMultiLevelElements ? hits : hits.mid(0, 1)) {
        Logger::Scripts::LogCatcher::AddActivityLog("Touched ", Json::Write(TouchInfo{name, position}),
                                                    Logger::Scripts::ECustomLogType::ActivityLog);
    }
}

} // namespace Tracker::Scripts
