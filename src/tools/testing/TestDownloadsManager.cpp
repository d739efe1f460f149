/*
 * Starts a download for the pictures and bundles listed in the descriptor file and logs how they
 * end. OnStart reads the file once and picks the loader by the item's category; the results come
 * back through the four callbacks. The file has to exist by then, which is the work of
 * TestInventoryItemCreator.
 */
#include "tools/testing/TestDownloadsManager.h"

#include "tools/bundles/AssetBundleLoader.h"
#include "tools/downloads/DownloadableItemInfo.h"
#include "tools/downloads/ImageDownloader.h"
#include "tools/files/ReadJsonFromDevice.h"
#include "tools/testing/TestInventoryItemCreator.h"

using namespace Downloader::DownloadItemsExtra;
using Downloader::BundleDownloader::Scripts::AssetBundleLoader;
using Downloader::ImageDownloadPlugin::ImageDownloader;

void TestDownloadsManager::OnStart() {
    const auto* items =
        ReadJsonFromDevice<DownloadableItemInfo>::CheckAndGetJsonData(TestInventoryItemCreator::_fileName);
    // Without a readable descriptor file there is nothing to fetch, and the component stays idle.
    if (!items)
        return;
    for (const DownloadableItemInfo& item : *items) {
        if (item.category.downloadFileType == EDownloadFileType::ImageType) {
            // The title is bound as the first argument of OnSpriteFound, so the loader has to
            // supply just the sprite.
            ImageDownloader::GetImage(item.title, item.url, item.folderName,
                                      {this, std::bind_front(&TestDownloadsManager::OnSpriteFound, this, item.title)},
                                      {this, &TestDownloadsManager::onSpriteNotFound});
        } else if (item.category.downloadFileType == EDownloadFileType::AssetBundleType) {
            AssetBundleLoader::LoadThisAssetBundleWithoutStatus(
                {item.assetBundleInfo,
                 {this, &TestDownloadsManager::OnAssetBundleLoaded},
                 {this, &TestDownloadsManager::OnAssetBundleLoadFailed}});
        }
    }
}

void TestDownloadsManager::OnSpriteFound(const QString& name, const Sprite& sprite) {
    // Pictures replace one another here, so the one whose callback runs last stays on show.
    testImage = sprite;
    emit testImageChanged();
    Log::Info("Image found " + name);
}

void TestDownloadsManager::onSpriteNotFound(EDownloadErrorType error, const QString& name) const {
    Log::Info("Error to load image " + name + ' ' + NameOf(error));
}

void TestDownloadsManager::OnAssetBundleLoaded(const BundleInfoPtr& info) const {
    Log::Info(info->bundleName + " asset bundle is loaded");
}

void TestDownloadsManager::OnAssetBundleLoadFailed(EDownloadErrorType error, const BundleInfoPtr& info) const {
    // A failure may come without bundle info; the name in the message is then empty.
    Log::Info(QStringLiteral("Failed to load %1 Asset Bundle with error %2")
                  .arg(info ? info->bundleName : QString(), NameOf(error)));
}
