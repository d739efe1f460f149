/*
 * Shows a text followed by a growing row of dots, driven by a routine that rewrites the label.
 * Setting the text restarts that routine; hiding the label stops it. On showing, a short delayed
 * check starts the stored text unless code has set one meanwhile.
 */
#include "foundation/widgets/LoadingText.h"

#include "engine/scene/SceneObjects.h"
#include "foundation/localisation/LocalizationManager.h"

void LoadingText::OnStart() {
    // An unset dot count becomes 3 here.
    SetLoadingText(_loadingString, _loadingDotCount == 0 ? 3 : _loadingDotCount, false);
}

void LoadingText::OnEnable() {
    // The delay gives a caller that has just shown the label time to set its own text, which then
    // stays.
    Invoke(
        "LoadTextIfNotStarted", [this] { LoadTextIfNotStarted(); }, 0.25);
}

void LoadingText::OnDisable() {
    // Cleared so that the next showing starts the dots again from the stored text.
    _textSetFromCode = false;
    _dots.Stop();
    CancelInvoke();
}

void LoadingText::LoadTextIfNotStarted() {
    if (!_textSetFromCode)
        SetLoadingText(_loadingString, _loadingDotCount, true);
}

void LoadingText::SetLoadingText(const QString& loadingText, int dotCount, bool mustShowLoadingText) {
    if (mustShowLoadingText)
        SetActive(Item(), true);
    _loadingString = loadingText;
    _loadingDotCount = dotCount;
    ShowDots(0);
    // The old cycle must end first, or two would write to the label in turn.
    _dots.Stop();
    _textSetFromCode = IsActive(); // While hidden, the dots start when it is next shown.
    if (IsActive() && dotCount > 0)
        _dots = StartRoutine(CycleDots());
}

Routine LoadingText::CycleDots() {
    // With 3 dots the count runs 0, 1, 2, 3 and back to 0, hence the modulus of one more than the
    // dot count.
    for (int count = 0;; count = (count + 1) % (_loadingDotCount + 1)) {
        ShowDots(count);
        co_await RealSeconds(0.5);
    }
}

void LoadingText::ShowDots(int count) {
    // Looked up each time, since this label may outlive a change of language.
    const QString text =
        _loadingString.isEmpty() ? LocalizationManager::GetCurrentLanguageText("Loading") : _loadingString;
    SetText(text + QString(count, '.'));
}
