#pragma once

#include "board/seats/APlayer.h"

#include <QUrl>

/// Puts the frame that a seat's player has equipped around their picture in an online match.
class InGameProfileFrameUpdater : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The frame's picture; what the scene gives it stays in an offline match.
    Q_PROPERTY(QUrl frameImage MEMBER frameImage NOTIFY frameImageChanged)
public:
    QUrl frameImage;

signals:
    void frameImageChanged();

protected:
    void OnStart() override;

private:
    void ShowEquippedFrame();

    QPointer<APlayer> _player;
};
