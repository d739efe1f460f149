/*
 * Keeps a shared list of shown marks and tells docks where the console button may go. Marks join
 * on enabling and leave on disabling or destruction; each such step, and each move or resize of a
 * marked item, raises one shared signal. Docks answer it by asking for the newest mark's rectangle
 * in their own coordinates.
 */
#include "screens/developer/ConsoleButtonRoom.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

/// The shown marks, in the order in which they were shown.
std::vector<QPointer<ConsoleButtonRoom>>& Shown() {
    static std::vector<QPointer<ConsoleButtonRoom>> shown;
    return shown;
}

void Forget(const ConsoleButtonRoom* room) {
    std::erase_if(Shown(), [room](const QPointer<ConsoleButtonRoom>& other) { return !other || other == room; });
}

} // namespace

ConsoleButtonRoom::~ConsoleButtonRoom() {
    // The mark leaves the list before the signal goes out, because docks read the list while
    // handling it.
    Forget(this);
    emit ConsoleButtonRooms::Instance().changed();
}

QRectF ConsoleButtonRoom::Current(const QQuickItem* item) {
    for (auto room = Shown().rbegin(); room != Shown().rend(); ++room) {
        if (const QQuickItem* marked = *room ? (*room)->Item() : nullptr; marked && item)
            return marked->mapRectToItem(item, QRectF({}, marked->size()));
    }
    return {};
}

ConsoleButtonRooms& ConsoleButtonRooms::Instance() {
    static ConsoleButtonRooms rooms;
    return rooms;
}

void ConsoleButtonRoom::OnEnable() {
    // Removing first moves a mark that is enabled again to the end, instead of listing it twice.
    Forget(this);
    Shown().emplace_back(this);
    // The scene lays the mark out by anchors, which move it when the window changes shape.
    QQuickItem* marked = Item();
    for (const auto signal :
         {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(marked, signal, &ConsoleButtonRooms::Instance(), &ConsoleButtonRooms::changed, Qt::UniqueConnection);
    emit ConsoleButtonRooms::Instance().changed();
}

void ConsoleButtonRoom::OnDisable() {
    Forget(this);
    emit ConsoleButtonRooms::Instance().changed();
}

void ConsoleButtonDock::OnCreate() {
    connect(&ConsoleButtonRooms::Instance(), &ConsoleButtonRooms::changed, this, &ConsoleButtonDock::Update);
    Update();
}

void ConsoleButtonDock::Update() {
    const QRectF room = ConsoleButtonRoom::Current(Item());
    // Many signals leave the rectangle as it was; stopping here spares the bindings a needless
    // update.
    if (room == _room)
        return;
    _room = room;
    emit roomChanged();
}
