#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/time/Future.h"

#include <QUrl>

/// The state of a picture that has to be fetched. An Avatar binds its `source` and `loading` to it.
class NetworkImage : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl defaultSprite MEMBER defaultSprite)
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
public:
    QUrl Source() const { return _source; }
    void SetSource(const QUrl& source);
    bool IsLoading() const { return _loading; }

    Q_INVOKABLE void ShowLoadingPanel() { SetLoading(true); }
    Q_INVOKABLE void HideLoadingPanel() { SetLoading(false); }
    Q_INVOKABLE void ApplyDefaultSpriteIfNull();

    /// Shows the spinner until `picture` arrives (empty when it failed), and gives what is finally shown.
    /// An earlier request that is still waiting is dropped.
    Future<QUrl> AssignNetworkImage(Future<QUrl> picture);

signals:
    void changed();

protected:
    void OnEnable() override { SetLoading(_assigning.IsRunning()); }

private:
    Routine Assign(Future<QUrl> picture);
    void SetLoading(bool loading);

    QUrl defaultSprite{"qrc:/assets/art/avatars/avatar-0.svg"};
    QUrl _source;
    bool _loading = false;
    RoutineHandle _assigning;
    Future<QUrl> _shown;
};
