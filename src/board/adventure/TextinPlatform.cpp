/*
 * Gathers the first text item found under each child of its item, then runs a coroutine that
 * writes the labels in child order.
 */
#include "board/adventure/TextinPlatform.h"

namespace {

// Searches depth first and tests the item itself before its children; null when the branch holds
// no text.
QQuickItem* FirstLabelIn(QQuickItem* item) {
    if (item->inherits("QQuickText"))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* label = FirstLabelIn(child))
            return label;
    }
    return nullptr;
}

} // namespace

void TextinPlatform::OnStart() {
    for (QQuickItem* child : Item()->childItems()) {
        if (QQuickItem* label = FirstLabelIn(child))
            allTexts.append(label);
    }
    StartRoutine(LabelCells());
}

Routine TextinPlatform::LabelCells() {
    for (const QPointer<QQuickItem>& label : allTexts) {
        // Labels are checked again at their turn, since an item may be destroyed during the waits
        // before it.
        if (label && label->parentItem())
            label->setProperty("text", label->parentItem()->objectName());
        co_await Seconds(labelInterval);
    }
}
