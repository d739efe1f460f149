#pragma once

#include "engine/scene/SceneComponent.h"
#include "services/pictures/Sprite.h"

namespace ExternalPlugin::KelvoPluginImplementation::PlayerUI {

/// Keeps the player's own avatar and frame current.
class ProfileImageUpdater_UI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl profileImage MEMBER _profileImage NOTIFY changed)
    /// The identifier of the equipped frame.
    Q_PROPERTY(QString avatarFrame MEMBER _avatarFrame NOTIFY changed)
public:
    ProfileImageUpdater_UI();

signals:
    void changed();

protected:
    void OnStart() override;

private:
    void ShowFrame();
    void FetchImage();
    void ShowImage(const Sprite& sprite);

    Sprite _profileImage;
    QString _avatarFrame;
    /// Counts the requests, so that a slow download cannot replace an avatar that was chosen later.
    int _latestRequest = 0;
    /// Whose picture is shown.
    QString _playerId;
};

} // namespace ExternalPlugin::KelvoPluginImplementation::PlayerUI
