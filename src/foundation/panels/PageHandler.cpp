/*
 * A click or a state change notes the wanted index, and ApplyButtonImage lays it over the buttons
 * found at that moment. The row is searched afresh each time, so no stored list can go stale.
 */
#include "foundation/panels/PageHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObjects.h"

void PageButton::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed)
        emit pressedChanged();
}

void PageHandler::OnClick(int index) {
    Log::Info(QStringLiteral("clicked button %1").arg(index));
    const QList<PageButton*> buttons = TabButtons();
    if (index < 0 || index >= buttons.size())
        return;
    // The look changes before the action is raised, so its handlers already read the new
    // pressedIndex.
    SetButtonImage(index);
    emit buttons[index]->buttonClickedAction();
}

void PageButton::OnCreate() {
    if (PageHandler* row = GetComponentInParent<PageHandler>(Item()->parentItem()))
        row->ApplyButtonImage();
}

void PageHandler::SetButtonImage(int index) {
    _wantedIndex = index;
    ApplyButtonImage();
}

void PageHandler::ApplyButtonImage() {
    const QList<PageButton*> buttons = TabButtons();
    for (int button = 0; button < buttons.size(); ++button)
        buttons[button]->SetPressed(button == _wantedIndex);
    // The wanted index is kept even when no button has it. With 2 wanted and two buttons this
    // gives -1; a third button's OnCreate runs this again and gives 2.
    const int pressed = _wantedIndex >= 0 && _wantedIndex < buttons.size() ? _wantedIndex : -1;
    if (std::exchange(_pressedIndex, pressed) != pressed)
        emit pressedIndexChanged();
}

QList<PageButton*> PageHandler::TabButtons() const {
    return GetComponentsInChildren<PageButton>(Item(), Inactive::Include);
}
