#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/widgets/NetworkImage.h"
#include "services/records/ProfileFullData.h"

#include <QUrl>

/// What every row and card shows of a player: name, picture and frame.
class PlayerView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A player is shown by one of the kinds of row or card")
    Q_PROPERTY(QString playerId READ PlayerId NOTIFY changed)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(bool isMine READ IsMine NOTIFY changed)
    Q_PROPERTY(QString frameId READ FrameId NOTIFY changed)
    Q_PROPERTY(QUrl profileImage READ ProfileImage NOTIFY pictureChanged)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY pictureChanged)
public:
    PlayerView();

    QString PlayerId() const { return _player->id; }
    QString Name() const { return _player->name; }
    bool IsMine() const;
    QString FrameId() const;
    QUrl ProfileImage() const { return _picture->Source(); }
    bool IsLoading() const { return _picture->IsLoading(); }

    /// Opens the player's card.
    Q_INVOKABLE virtual void OpenProfile();

signals:
    void changed();
    void pictureChanged();

protected:
    /// Announces `changed`, so call it once a subclass's own state is in place.
    void ShowPlayer(const KelvoPlugins::ProfilePtr& player);
    /// Never null.
    const KelvoPlugins::ProfilePtr& Player() const { return _player; }
    /// Zeros for a player who has no statistics.
    KelvoPlugins::Career ClassicStats() const;

private:
    void FetchPicture();

    KelvoPlugins::ProfilePtr _player = std::make_shared<KelvoPlugins::ProfileFullData>();
    /// Owned: it drops a picture that arrives after the row has moved on to somebody else.
    NetworkImage* _picture;
};
