/*
 * Sends a tap from a row to the manager, which swaps buttons between seats and then has the rows
 * of the playing seats tick and write their colours. The manager's list is the authority; a row's
 * own index follows it.
 */
#include "screens/setup/ColorSelectManager.h"

#include "foundation/match/PlayerDetailsManager.h"
#include "screens/menu/WindowsManager.h"

int ColorSelectorLocal::ColorOfButton(int button) {
    using enum EPlayerColor;
    static const QList<EPlayerColor> colors{Red, Blue, Green, Yellow};
    return static_cast<int>(colors.value(button, Unselected));
}

void ColorSelectorLocal::SetBtnIndex(int button) {
    // A tap on the row's current button changes nothing; otherwise the manager decides, and the
    // row is updated through `SetColor`.
    if (button != currentBtnIndex && ColorSelectManager::instance())
        ColorSelectManager::instance()->CheckIfColorAvailable(button, this);
}

void ColorSelectorLocal::SetColor(int button) {
    // -1 means no button was given, so the seat's colour and tick stay as they are.
    if (button == -1)
        return;
    SetNewButtonIndex(button);
    EnableCheckmark();
}

void ColorSelectorLocal::EnableCheckmark() {
    const auto color = static_cast<EPlayerColor>(ColorOfButton(currentBtnIndex));
    auto& seats = PlayerDetailsManager::PlayerData()->playerInfos;
    if (color != EPlayerColor::Unselected && DataIndex < std::ssize(seats))
        seats[DataIndex].playerColor = color;
    ShowTick(currentBtnIndex);
}

void ColorSelectorLocal::ShowTick(int button) {
    _tickedButton = button;
    emit changed();
}

void ColorSelectManager::OnCreate() {
    // The first manager keeps the role; once it is destroyed the pointer is null and a new one can
    // take over.
    if (!_instance)
        _instance = this;
}

void ColorSelectManager::OnStart() {
    // Copied before any swap, for `ReplaceColor` to restore.
    _selectedColorIndexSave = _selectedColorIndex;
    UpdateCheckmarks(startingPlayer);
}

void ColorSelectManager::UpdateCheckmarks(int players) {
    for (int seat = 0; seat < selector.size(); ++seat) {
        if (seat < players)
            selector[seat]->SetColor(_selectedColorIndex.value(seat, -1));
        else
            selector[seat]->DisableCheckMarks();
    }
}

void ColorSelectManager::CheckIfColorAvailable(int button, ColorSelectorLocal* row) {
    const auto taker = selector.indexOf(row);
    const auto holder = _selectedColorIndex.indexOf(button);
    if (holder < 0 || taker < 0 || taker >= _selectedColorIndex.size())
        return;
    // With buttons 0, 1, 2, 3, seat 0 taking button 2 gives 2, 1, 0, 3. Swapping keeps the buttons
    // distinct, even when the holder is a seat that is not playing.
    _selectedColorIndex.swapItemsAt(taker, holder);
    UpdateCheckmarks(WindowsManager::instance()->noOfPlayers());
}

void ColorSelectManager::ReplaceColor() {
    _selectedColorIndex = _selectedColorIndexSave;
    UpdateCheckmarks(WindowsManager::instance()->noOfPlayers());
}
