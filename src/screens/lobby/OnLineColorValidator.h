#pragma once

#include "engine/scene/SceneComponent.h"
#include "online/socket/SocketHandler.h"

namespace Networking {

/// The lobby's colour picker. A choice only shows once the server's next room record holds it.
class OnLineColorValidator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Colours are EPlayerColor numbers.
    Q_PROPERTY(QList<int> takenColors MEMBER _takenColors NOTIFY changed)
    Q_PROPERTY(int ownColor MEMBER _ownColor NOTIFY changed)
public:
    Q_INVOKABLE void SelectColor(int selectedColorIndex) {
        SocketHandler::GetInstance()->SendSelectedColor(
            {MultiplayerStatus::PlayerIndex, EPlayerColor(selectedColorIndex)});
    }

    /// Frees, in `colors` itself, the colours of the places that nobody holds any more.
    void UpdateAvailableColors(std::vector<EPlayerColor>& colors, int remainingPlayers) {
        _ownColor = int(MultiplayerStatus::PlayerColor);
        _takenColors.clear();
        for (int place = 0; place < std::ssize(colors); ++place) {
            if (place >= remainingPlayers)
                colors[place] = EPlayerColor::Unselected;
            else if (colors[place] != MultiplayerStatus::PlayerColor)
                _takenColors.append(int(colors[place]));
        }
        emit changed();
    }

    void Clear() {
        _ownColor = int(EPlayerColor::Unselected);
        _takenColors.clear();
        emit changed();
    }

signals:
    void changed();

private:
    QList<int> _takenColors;
    int _ownColor = int(EPlayerColor::Unselected);
};

} // namespace Networking
