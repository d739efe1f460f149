#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/widgets/Highlighters.h"
#include "online/socket/SocketHandler.h"

#include <array>

namespace Networking {

/// The lobby's colour picker. A choice only shows once the server's next room record holds it: the own colour is drawn
/// large with its mark, a colour that another player holds is locked and carries the taken mark.
class OnLineColorValidator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int colorCount = 4;

    Q_INVOKABLE void SelectColor(int selectedColorIndex) {
        SocketHandler::GetInstance()->SendSelectedColor(
            {MultiplayerStatus::PlayerIndex, EPlayerColor(selectedColorIndex)});
    }

    /// The button of an EPlayerColor and its taken mark. Each button's item has a real `emphasis`, its drawn size.
    Q_INVOKABLE void SetColorButton(int color, ButtonHighlighter* button, ImageHighlighter* takenMark);

    /// Frees, in `colors` itself, the colours of the places that nobody holds any more.
    void UpdateAvailableColors(std::vector<EPlayerColor>& colors, int remainingPlayers);
    /// Every colour free and none the player's own.
    void Clear();

private:
    struct ColorButton {
        QPointer<ButtonHighlighter> button;
        QPointer<ImageHighlighter> takenMark;
    };

    void Redraw(const QList<int>& taken, int own);

    std::array<ColorButton, colorCount> allColors;
};

} // namespace Networking
