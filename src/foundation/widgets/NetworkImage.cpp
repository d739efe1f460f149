/*
 * Runs one picture request at a time: the loading flag is up while the future is awaited, then an
 * empty result gives way to the default sprite.
 */
#include "foundation/widgets/NetworkImage.h"

#include "engine/core/Log.h"

void NetworkImage::SetSource(const QUrl& source) {
    _source = source;
    emit changed();
}

void NetworkImage::SetLoading(bool loading) {
    _loading = loading;
    emit changed();
}

void NetworkImage::ApplyDefaultSpriteIfNull() {
    if (_source.isEmpty())
        SetSource(defaultSprite);
}

Future<QUrl> NetworkImage::AssignNetworkImage(Future<QUrl> picture) {
    _assigning.Stop();
    // Whoever waits on the dropped request gets the current source; the new future must be in
    // place before Assign starts, which resolves it.
    std::exchange(_shown, {}).Resolve(_source);
    _assigning = RoutineHandle::Start(this, Assign(picture));
    return _shown;
}

Routine NetworkImage::Assign(Future<QUrl> picture) {
    ShowLoadingPanel();
    SetSource(co_await picture);
    if (_source.isEmpty())
        Log::Info("A picture could not be loaded");
    HideLoadingPanel();
    ApplyDefaultSpriteIfNull();
    _shown.Resolve(_source);
}
