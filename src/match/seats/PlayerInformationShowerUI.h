#pragma once

#include "board/seats/APlayer.h"
#include "services/pictures/Sprite.h"

namespace UI {

/// What a seat's card, or a row of the result, shows of a player.
class PlayerInformationShowerUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl profileImage MEMBER _profileImage NOTIFY changed)
    Q_PROPERTY(QString profileName MEMBER _profileName NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER _progressText NOTIFY changed)
    /// Online only, and only for a result row, which has no seat of its own.
    Q_PROPERTY(QString frameId MEMBER _frameId NOTIFY changed)
    Q_PROPERTY(int colorIndex MEMBER _colorIndex NOTIFY changed)
    /// Degrees back round the colour wheel from yellow to a computer seat's tint; 0 for no tint.
    Q_PROPERTY(int hsvShift MEMBER _hsvShift NOTIFY changed)
public:
    static int FindHueShitWithColor(EPlayerColor color);

    void SetPlayerProfileImage(const Sprite& picture, const APlayer& seat);
    void SetBotImage(const APlayer& seat);
    void SetPlayerName(const QString& name);
    void SetPlayerProgress(const QString& progress);
    /// Looks up the seat's picture by itself.
    void FillUserInfo(const APlayer& seat);

signals:
    void changed();

private:
    QUrl _profileImage;
    QString _profileName;
    QString _progressText;
    QString _frameId;
    int _colorIndex = 0;
    int _hsvShift = 0;
};

} // namespace UI

using UI::PlayerInformationShowerUI;
