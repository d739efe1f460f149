#pragma once

#include "engine/scene/SceneComponent.h"
#include "services/pictures/Sprite.h"
#include "tools/bundles/DownloaderAssetBundleRequest.h"

/// Fetches every picture and bundle of the descriptor file, logs each outcome and shows the latest picture.
class TestDownloadsManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl testImage MEMBER testImage NOTIFY testImageChanged)
signals:
    void testImageChanged();

protected:
    void OnStart() override;

private:
    using BundleInfoPtr = Downloader::BundleDownloader::Scripts::BundleInfoPtr;

    void OnSpriteFound(const QString& name, const Sprite& sprite);
    void onSpriteNotFound(Downloader::EDownloadErrorType error, const QString& name) const;
    void OnAssetBundleLoaded(const BundleInfoPtr& info) const;
    void OnAssetBundleLoadFailed(Downloader::EDownloadErrorType error, const BundleInfoPtr& info) const;

    Sprite testImage;
};
