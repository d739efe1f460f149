#include "services/Service.h"

#include <QCoreApplication>

namespace KelvoPlugins {
namespace {

QPointer<QObject> root;

} // namespace

QObject* ServiceRoot() {
    if (!root)
        root = new QObject(QCoreApplication::instance());
    return root;
}

void ShutDownServices() {
    // The newest first, since a service may rely on those that were there before it.
    while (root && !root->children().isEmpty())
        delete root->children().last();
    delete root;
}

} // namespace KelvoPlugins
