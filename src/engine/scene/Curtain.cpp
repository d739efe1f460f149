/*
 * Moves an item in and out of its stage's child list as it is drawn or not. Place chooses the
 * parent, and Follow keeps size, visibility and enabled state in step with the stage, also on each
 * change that the stage signals.
 */
#include "engine/scene/Curtain.h"

Curtain::Curtain(QQuickItem* parent) : QQuickItem(parent) {}

void Curtain::SetStage(QQuickItem* stage) {
    if (_stage == stage)
        return;
    for (QMetaObject::Connection& connection : _followed)
        disconnect(connection);
    _stage = stage;
    if (_stage) {
        _followed[0] = connect(_stage, &QQuickItem::widthChanged, this, &Curtain::Follow);
        _followed[1] = connect(_stage, &QQuickItem::heightChanged, this, &Curtain::Follow);
        _followed[2] = connect(_stage, &QQuickItem::visibleChanged, this, &Curtain::Follow);
        _followed[3] = connect(_stage, &QQuickItem::enabledChanged, this, &Curtain::Follow);
    }
    // Until the component is complete nothing is placed; componentComplete then does it once, with
    // the final stage and drawn values.
    if (isComponentComplete())
        Place();
    emit stageChanged();
}

void Curtain::SetDrawn(bool drawn) {
    if (_drawn == drawn)
        return;
    _drawn = drawn;
    if (isComponentComplete())
        Place();
    emit drawnChanged();
}

QQuickItem* Curtain::SceneParent(const QQuickItem* item) {
    if (!item)
        return nullptr;
    if (QQuickItem* parent = item->parentItem())
        return parent;
    const auto* curtain = qobject_cast<const Curtain*>(item);
    // An undrawn curtain has no parent item, so its stage stands in.
    return curtain ? curtain->Stage() : nullptr;
}

void Curtain::componentComplete() {
    QQuickItem::componentComplete();
    Place();
    if (_drawnOnce)
        emit drawnChanged();
}

void Curtain::Follow() {
    if (!_stage)
        return;
    setSize(_stage->size());
    // Out of the window it inherits nothing, so it copies what it would inherit.
    const bool inside = parentItem() == _stage;
    // Inside the stage its own flags stay true and the stage's state is inherited; copying a
    // hidden stage's state would keep the curtain hidden by itself.
    setVisible(inside || _stage->isVisible());
    setEnabled(inside || _stage->isEnabled());
}

void Curtain::Place() {
    setPosition({});
    if (_drawn && _stage) {
        _drawnOnce = true;
        setParentItem(_stage);
        Follow();
    } else {
        // Copied before it leaves, so that nothing inside sees a change.
        Follow();
        setParentItem(nullptr);
    }
}
