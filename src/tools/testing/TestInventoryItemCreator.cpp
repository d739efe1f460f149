/*
 * Makes sure that a descriptor file exists for the download test. OnStart keeps a file that can be
 * read; otherwise it asks the server for its bundle list, and WriteSamples builds twelve sample
 * items from the answer and writes them. Both paths end in Finish, which announces through the
 * finished property that waiting is over.
 */
#include "tools/testing/TestInventoryItemCreator.h"

#include "platform/Platform.h"
#include "tools/bundles/AssetBundleInfoConverter.h"
#include "tools/downloads/DownloadableItemInfo.h"
#include "tools/files/ReadJsonFromDevice.h"

#include <QFile>

namespace {

using namespace Downloader::DownloadItemsExtra;
using Downloader::BundleDownloader::Scripts::AssetBundleInfoConverter;
using Downloader::BundleDownloader::Scripts::BundleInfoPtr;
using ServerBundles = std::vector<KelvoPlugins::Models::AssetBundleInfo>;

// Gives null when the server's list has no bundle of that name. The sample item is still written
// then, without bundle info.
BundleInfoPtr BundleNamed(const ServerBundles& bundles, const QString& name) {
    const auto found = std::ranges::find(bundles, name, &ServerBundles::value_type::bundleName);
    return found == bundles.end() ? nullptr : AssetBundleInfoConverter::ConvertToDownloader(*found);
}

std::vector<DownloadableItemInfo> SampleItems(const ServerBundles& bundles) {
    using enum EDownloadFileType;
    // The last value of a category decides the loader: TestDownloadsManager sends AssetBundleType
    // to the bundle loader and ImageType to the picture loader.
    const Category tilePreviews{"TilesPreview", "TilesPreviewId", "This category is preview of dominoes tiles",
                                AssetBundleType};
    const Category backgroundPreviews{"BackGroundPreview", "BackgroundPreviewId",
                                      "This category is preview of background images", AssetBundleType};
    const Category tiles{"TilesImage", "TileImage", "This category consists of tile image for each dominoes",
                         ImageType};
    const Category backgrounds{"BackgroundImage", "BackgroundImage",
                               "This category consists of Background image for game", ImageType};

    // Works in two stages: the outer call fixes what a category's items share, and the function it
    // returns adds the texts of a single item.
    const auto preview = [&](const Category& category, const char* bundle) {
        // The bundle is looked up here, once per category, so the three items made by the returned
        // function share one result. The category is copied because the function is used after
        // this call has ended.
        return [category, info = BundleNamed(bundles, bundle)](QString title, QString id, QString detail) {
            return DownloadableItemInfo{
                .title = title, .identifier = id, .detail = detail, .assetBundleInfo = info, .category = category};
        };
    };
    const auto picture = [](const Category& category, QString folder, QString extension) {
        // Everything is captured by value, since the folder, extension and other parameters are
        // gone by the time the returned function runs.
        return [=](QString title, QString id, QString detail, QString sample) {
            // The sample name selects the picture on the server: "blue" asks for
            // pictures/samples/blue.svg. A tile and a background can therefore share one.
            const QString url = Platform::ServerUrl("pictures/samples/" + sample + ".svg");
            // The values are given by position and must follow the member order of
            // DownloadableItemInfo. The null pointer is the bundle info, which a picture does not
            // have.
            return DownloadableItemInfo{title, id, detail, false, 0, folder, url, extension, nullptr, category};
        };
    };
    const auto backgroundPreview = preview(backgroundPreviews, "pcscenebpreview");
    const auto tilePreview = preview(tilePreviews, "pcsceneapreview");
    const auto tile = picture(tiles, "Tiles", ".png");
    const auto background = picture(backgrounds, "Background", ".jpeg");

    std::vector items{
        backgroundPreview("BgAPrev", "BgAId", "This is blue bg preview"),
        backgroundPreview("BgBPrev", "BgBId", "This is green bg preview"),
        backgroundPreview("BgCPrev", "BgCId", "This is red bg preview"),
        tilePreview("tileAPreview", "tileAPId", "This is black and white dominoes preview"),
        tilePreview("tileBPreview", "tileBPId", "This is blue dominoes preview"),
        tilePreview("tileCPreview", "tileCPId", "This is green dominoes preview"),
        tile("tileAImage", "tileAId", "This is black and white dominoes skin", "ink"),
        tile("tileBImage", "tileBId", "This is blue dominoes skin", "blue"),
        tile("tileCImage", "tileCId", "This is green dominoes skin", "green"),
        background("BgImageA", "BgAId", "This is blue bg image ", "blue"),
        background("BgImageB", "BgBId", "This is green bg image", "green"),
        background("BgImageC", "BgCId", "This is red bg image", "red"),
    };
    items.front().folderName = "ni";
    items.front().extensionName = "by";
    return items;
}

} // namespace

void TestInventoryItemCreator::OnStart() {
    // The test is whether the file can be read, not just whether it exists, so a damaged one is
    // made anew.
    if (ReadJsonFromDevice<DownloadableItemInfo>::CheckAndGetJsonData(_fileName))
        Finish();
    else
        Http::Get(Platform::ServerUrl("bundles"), {this, &TestInventoryItemCreator::WriteSamples});
}

void TestInventoryItemCreator::WriteSamples(const HttpResponse& bundleList) {
    // The answer must both parse and report success. Otherwise nothing is removed or written, and
    // whatever file there was stays as it is.
    if (const auto bundles = Json::Read<ServerBundles>(bundleList.body); bundles && bundleList.IsSuccess()) {
        QFile::remove(ReadWriteStringFile::PathOf(_fileName)); // Appending would not mend an unreadable file.
        ReadWriteStringFile::WriteString(JsonHelper::ToJson(SampleItems(*bundles)), _fileName);
    }
    // Reached after a failed request too, so that whoever waits for finished is not held up.
    Finish();
}

void TestInventoryItemCreator::Finish() {
    // Set before the signal, so that a handler reading the property already sees true.
    _finished = true;
    emit finishedChanged();
}
