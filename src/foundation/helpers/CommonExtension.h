#pragma once

#include <QQuickItem>

#include <algorithm>
#include <chrono>

/// List and scene-tree helpers.
namespace CommonExtension {

template <class List, class T>
void AddOnce(List& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

/// Removes the first equal item.
template <class List, class T>
void RemoveIfPresent(List& list, const T& item) {
    if (const auto found = std::find(list.begin(), list.end(), item); found != list.end())
        list.erase(found);
}

template <class T>
bool OnValueChanged(const T& current, const T& next) {
    return current != next;
}

/// The direct children that are visible.
inline QList<QQuickItem*> GetImmediateChildren(const QQuickItem* node) {
    QList<QQuickItem*> children = node->childItems();
    children.removeIf([](const QQuickItem* child) { return !child->isVisible(); });
    return children;
}

constexpr bool Contains(quint32 mask, int layer) {
    return (mask >> (layer & 31)) & 1;
}

template <class Rep, class Period>
constexpr std::chrono::seconds StripMilliseconds(std::chrono::duration<Rep, Period> span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span);
}

} // namespace CommonExtension
