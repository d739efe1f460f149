/*
 * Shares one open flag among all watches and tells each of them when it changes.
 */
#include "foundation/dialogs/AlertWatch.h"

#include <QList>

namespace {

bool alertOpen = false;
QList<AlertWatch*> watches;

} // namespace

AlertWatch::AlertWatch(QObject* parent) : QObject(parent) {
    watches.append(this);
}

AlertWatch::~AlertWatch() {
    watches.removeOne(this);
}

bool AlertWatch::IsOpen() {
    return alertOpen;
}

void AlertWatch::Set(bool open) {
    if (std::exchange(alertOpen, open) == open)
        return;
    // Runs over a copy, so a watch created by a slot cannot disturb the loop.
    for (AlertWatch* watch : QList(watches))
        emit watch->openChanged();
}
