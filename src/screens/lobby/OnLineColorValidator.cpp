/*
 * Redraws the lobby's colour buttons from the colours of a room record. UpdateAvailableColors
 * works out what the others hold and Clear passes an empty list; both end in Redraw, which resets
 * each registered button before it lifts the own colour.
 */
#include "screens/lobby/OnLineColorValidator.h"

#include "engine/tween/Tweens.h"

namespace Networking {
namespace {

constexpr double emphasisSeconds = 0.3;

void Emphasise(ButtonHighlighter* button, double emphasis) {
    Tweens::Kill(button->Item());
    Tweens::Property(button->Item(), "emphasis", emphasis, emphasisSeconds);
}

} // namespace

void OnLineColorValidator::SetColorButton(int color, ButtonHighlighter* button, ImageHighlighter* takenMark) {
    if (color >= 0 && color < colorCount)
        allColors[color] = {button, takenMark};
}

// Reads MultiplayerStatus::PlayerColor to leave the own colour out of the taken ones, so that must
// be set before the call. With four entries and two remaining players, places 2 and 3 become
// Unselected.
void OnLineColorValidator::UpdateAvailableColors(std::vector<EPlayerColor>& colors, int remainingPlayers) {
    QList<int> taken;
    for (int place = 0; place < std::ssize(colors); ++place) {
        if (place >= remainingPlayers)
            colors[place] = EPlayerColor::Unselected;
        else if (colors[place] != EPlayerColor::Unselected && colors[place] != MultiplayerStatus::PlayerColor)
            taken.append(int(colors[place]));
    }
    Redraw(taken, int(MultiplayerStatus::PlayerColor));
}

void OnLineColorValidator::Clear() {
    Redraw({}, int(EPlayerColor::Unselected));
}

void OnLineColorValidator::Redraw(const QList<int>& taken, int own) {
    for (int color = 0; color < colorCount; ++color) {
        const ColorButton& entry = allColors[color];
        if (!entry.button)
            continue;
        Emphasise(entry.button, 1);
        entry.button->SelectWithMark(false);
        entry.button->SelectButton(taken.contains(color));
        if (entry.takenMark)
            entry.takenMark->SetCheckMark(taken.contains(color));
    }
    // Comes after the loop, which has just set this button to the plain size too.
    if (own >= 0 && own < colorCount && allColors[own].button) {
        Emphasise(allColors[own].button, 1.5);
        allColors[own].button->SetButton(true);
    }
}

} // namespace Networking
