/*
 * Switches the look and the pressable state of a button, its highlight object or a set of check
 * marks. No selected flag is kept for a button: the highlight's visibility is the state, and
 * toggling reads it back.
 */
#include "foundation/widgets/Highlighters.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObjects.h"

void ButtonHighlighter::SelectButton(bool val) {
    Item()->setProperty("enabled", !val);
    Log::Info(val ? "Change color" : "Dont change color");
}

void ButtonHighlighter::SelectWithMark(bool val) {
    SetButton(val);
    Item()->setOpacity(val ? 0.5 : 1);
    Log::Info(val ? "Change color" : "Dont change color");
}

void ButtonHighlighter::SetButton(bool val) {
    SetActive(highlightObj, val);
}

bool ButtonHighlighter::IsSelected() const {
    // Visibility here includes the parents', so a highlight under a hidden parent counts as
    // unselected and toggling it switches it on.
    return highlightObj && highlightObj->isVisible();
}

void ButtonHighlighter::ToggleHighlight() {
    SetButton(!IsSelected());
}

void ButtonHighlighter::SelectImageHighlight(bool val, const QUrl& activatedSprite, const QUrl& deactivateSprite) {
    if (!highlightObj)
        return;
    highlightObj->setProperty("enabled", !val);
    highlightObj->setProperty("source", val ? activatedSprite : deactivateSprite);
}

void ImageHighlighter::SetCheckMark(bool state) {
    // Stored before the signal, since bindings read the value again when it is emitted.
    _checked = state;
    emit checkedChanged();
}
