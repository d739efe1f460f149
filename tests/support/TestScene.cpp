/*
 * Builds scenes from QML text and finds or taps their objects by objectName. NamedObject searches
 * the whole stage, drawn or not, while Tap goes through Screen::Find and so accepts just what a
 * person could see.
 */
#include "support/TestScene.h"

#include "engine/Engine.h"
#include "engine/scene/Curtain.h"

#include <stdexcept>

namespace {

QObject* Search(QQuickItem* item, const QString& name) {
    if (item->objectName() == name)
        return item;
    // Reaches children that are not visual items, such as a component, which childItems() does not
    // list.
    if (auto* owned = item->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return owned;
    for (QQuickItem* child : item->childItems()) {
        if (QObject* found = Search(child, name))
            return found;
    }
    // A curtain that is not drawn has left the item tree but still belongs to its stage.
    for (auto* curtain : item->findChildren<Curtain*>(Qt::FindDirectChildrenOnly)) {
        // A curtain with a parent item was already reached through childItems().
        if (!curtain->parentItem()) {
            if (QObject* found = Search(curtain, name))
                return found;
        }
    }
    return nullptr;
}

} // namespace

QQuickItem* LoadTestScene(const QByteArray& qml, int index) {
    auto* source = new QQmlComponent(&Engine::Instance()->Qml(), SceneManager::Events());
    // The imports share the first line with the text, so line numbers in QML errors match those of
    // `qml`.
    source->setData("import QtQuick; import Pexaro.Engine; " + qml, QUrl("qrc:/TestScene.qml"));
    if (source->isError())
        throw std::runtime_error(source->errorString().toStdString());
    SceneManager::ReplaceScene(source, index);
    return SceneManager::SceneRoot();
}

QObject* NamedObject(const QString& name) {
    QObject* found = Search(Engine::Instance()->Window().Stage(), name);
    if (!found)
        throw std::runtime_error("Nothing is named " + name.toStdString());
    return found;
}

void Tap(const QString& name) {
    const QQuickItem* item = Screen::Find(name);
    if (!item)
        throw std::runtime_error(name.toStdString() + " is not on the screen");
    Screen::Tap(Screen::Bounds(item).center());
}
