/*
 * Checks that pictures and bundles are downloaded once, kept on disk and refused with the right
 * code when something is wrong. Requests go to a local server, and their callbacks add a word to
 * `outcomes`, which Outcomes() waits for and then empties. The server's own record of requests
 * shows whether an answer came from the network, and switching reachability off shows what works
 * without it.
 */
#include "platform/Platform.h"
#include "platform/net/Reachability.h"
#include "platform/storage/Files.h"
#include "services/Service.h"
#include "support/LocalServer.h"
#include "support/TestScene.h"
#include "tools/bundles/AssetBundleLoadHelper.h"
#include "tools/bundles/AssetBundleLoader.h"
#include "tools/bundles/BundleCache.h"
#include "tools/downloads/ImageDownloader.h"

#include <QFile>

using namespace Downloader::BundleDownloader::Scripts;
using Downloader::EDownloadErrorType;
using Downloader::ImageDownloadPlugin::ImageDownloader;
using testing::ElementsAre;

namespace {

class Downloads : public testing::Test {
protected:
    // Starts the platform again with the data folder it already has, now pointing at this test's
    // server.
    Downloads() { EXPECT_TRUE(Platform::Start({.dataFolder = Platform::DataFolder(), .serverUrl = server.Url()})); }
    /// The pictures in memory and the bundles loaded stay for the whole run of an app, not for the next test.
    ~Downloads() override { KelvoPlugins::ShutDownServices(); }

    void RequestPicture(const QString& name, const QString& route, const QString& folder = "Tiles") {
        ImageDownloader::GetImage(
            name, server.Url() + route, folder,
            {qApp, [this](const Sprite& sprite) { outcomes << (sprite.isEmpty() ? "" : "ok"); }},
            {qApp, [this](EDownloadErrorType error, const QString&) { outcomes << NameOf(error); }});
    }

    // The `success` word tells apart several requests for the same bundle, so a test can check the
    // order of their answers.
    DownloaderAssetBundleRequest BundleRequest(const BundleInfoPtr& info, const QString& success = "ok") {
        return {info,
                {qApp, [this, success] { outcomes << success; }},
                {qApp, [this](EDownloadErrorType error, const BundleInfoPtr&) { outcomes << NameOf(error); }}};
    }

    // Each call makes a new object from the same server record, so two requests match by content
    // and not by pointer.
    BundleInfoPtr SampleBundle() const {
        const QJsonValue record = server.Get("/bundles")[1];
        return std::make_shared<AssetBundleInfo>(record["bundleHashNo"].toString(),
                                                 static_cast<quint32>(record["bundleCrcNumber"].toInteger()),
                                                 record["bundleUrl"].toString(), record["bundleName"].toString());
    }

    QStringList Outcomes(int count) {
        EXPECT_TRUE(AdvanceUntil([&] { return outcomes.size() >= count; }));
        // Gives a surplus callback time to arrive, which would then make the list longer than
        // expected.
        Advance(0.5);
        return std::exchange(outcomes, {});
    }

    qsizetype Fetches(const QString& path) const { return server.Received({{"path", path}}).size(); }

    const QString picture = "/pictures/samples/blue.svg";
    LocalServer server;
    QStringList outcomes;
};

} // namespace

TEST_F(Downloads, APictureIsFetchedOnceAndThenComesFromDisk) {
    RequestPicture("tile.png", picture);
    // Asked for while the first request is still open. Both get an answer, yet the server sees one
    // fetch.
    RequestPicture("tile.png", picture);
    EXPECT_THAT(Outcomes(2), ElementsAre("ok", "ok"));

    // Without a network the third answer has to come from what was kept.
    Reachability::SetOverride(false);
    RequestPicture("tile.png", picture);
    EXPECT_THAT(Outcomes(1), ElementsAre("ok"));
    EXPECT_EQ(Fetches(picture), 1);
}

TEST_F(Downloads, ADamagedPictureFileIsDownloadedAgain) {
    Files::Write(Platform::DataPath("Tiles/tile"), "not a picture");
    RequestPicture("tile", picture);
    EXPECT_THAT(Outcomes(1), ElementsAre("ok"));
    // The source is an SVG, but what is stored begins as a PNG, so the downloaded bytes are not
    // written as they came.
    EXPECT_TRUE(Files::Read(Platform::DataPath("Tiles/tile"))->startsWith("\x89PNG"));
}

TEST_F(Downloads, EachPictureFailureHasItsCodeAndFreesTheName) {
    const std::pair<int, const char*> statuses[] = {
        {403, "UrlRestricted"}, {404, "UrlNotFound"}, {500, "UrlException"}};
    for (const auto& [status, code] : statuses) {
        server.Control("fail", {{"route", picture}, {"how", "status"}, {"status", status}});
        RequestPicture("tile", picture);
        // Both requests for one name get the failure. The next round uses the same name and gets
        // its own status, so an earlier failure does not stick.
        RequestPicture("tile", picture);
        EXPECT_THAT(Outcomes(2), ElementsAre(code, code));
    }
    // The download itself succeeds here, but a JSON document cannot be read as a picture.
    RequestPicture("tile", "/all-v12.json");
    EXPECT_THAT(Outcomes(1), ElementsAre("ErrorToParseDownloadedImage"));
    Reachability::SetOverride(false);
    // None of the failures above left a file under this name, otherwise it would be served without
    // a network.
    RequestPicture("tile", picture);
    EXPECT_THAT(Outcomes(1), ElementsAre("InternetFailure"));
}

// A name with `..`, an absolute name and a folder of `..` are each refused. Pictures report this
// with the same code as a 403 answer, bundles with AssetBundleInfoError.
TEST_F(Downloads, NoNameLeadsOutOfTheDataFolder) {
    RequestPicture("../../escaped", picture);
    RequestPicture("/tmp/escaped", picture);
    RequestPicture("escaped", picture, "..");
    EXPECT_THAT(Outcomes(3), testing::Each("UrlRestricted"));

    const BundleInfoPtr bundle = SampleBundle();
    bundle->bundleName = "../../escaped";
    AssetBundleLoader::LoadThisAssetBundleWithoutStatus(BundleRequest(bundle));
    EXPECT_THAT(Outcomes(1), ElementsAre("AssetBundleInfoError"));
}

TEST_F(Downloads, ABundleIsFetchedOnceAndReplacesItsOlderVersions) {
    const BundleInfoPtr bundle = SampleBundle();
    // Puts another version of the same bundle in the cache, which has to be gone once the new one
    // is stored.
    BundleCache::Write({.bundleHashNo = "0ld", .bundleName = bundle->bundleName}, "older");
    std::shared_ptr<BundleDownloaderWithProgress> progress;
    AssetBundleLoader::LoadThisAssetBundleProvideStatus(BundleRequest(bundle, "first"), progress);
    AssetBundleLoader::LoadThisAssetBundleWithoutStatus(BundleRequest(SampleBundle(), "waiting"));

    // The request that joined a running download is answered before the one that started it.
    EXPECT_THAT(Outcomes(2), ElementsAre("waiting", "first"));
    EXPECT_EQ(progress->DownloadProgress, 1);
    EXPECT_NE(AssetBundleLoader::GetLoadedObject(bundle->bundleName), nullptr);
    EXPECT_THAT(BundleCache::Versions(bundle->bundleName), ElementsAre(bundle->bundleHashNo));

    AssetBundleLoader::LoadThisAssetBundleWithoutStatus(BundleRequest(SampleBundle(), "at once"));
    // There is no Advance before this check: a bundle that is already loaded is answered inside
    // the call itself.
    EXPECT_THAT(outcomes, ElementsAre("at once"));
    EXPECT_EQ(Fetches("/bundles/" + bundle->bundleName), 1);
}

TEST_F(Downloads, ABundleThatFailsItsCheckIsNeitherLoadedNorKept) {
    const BundleInfoPtr bundle = SampleBundle();
    // Makes the expected checksum wrong by one, so the server's intact bytes no longer match it.
    ++bundle->bundleCrcNumber;
    AssetBundleLoader::LoadThisAssetBundleWithoutStatus(BundleRequest(bundle));
    AssetBundleLoader::LoadThisAssetBundleWithoutStatus(BundleRequest(nullptr));
    // The null request comes first although it was made second, because it fails without waiting
    // for a download.
    EXPECT_THAT(Outcomes(2), ElementsAre("NullAssetBudleInfoError", "AssetBundleInfoError"));
    EXPECT_FALSE(AssetBundleLoader::CheckIfCacheExists(bundle));
    EXPECT_EQ(AssetBundleLoader::GetLoadedObject(bundle->bundleName), nullptr);
}

TEST_F(Downloads, ACachedBundleNeedsNoNetworkButMustHoldTemplates) {
    Reachability::SetOverride(false);
    // An empty list, a template that is plain text and a proper template object, in that order.
    // The good one comes last, since a bundle once loaded is answered from memory and its cache
    // file would not be read again.
    const std::pair<QByteArray, const char*> cases[] = {
        {R"({"templates":[]})", "NoAssetsFound"},
        {R"({"templates":["import QtQuick"]})", "InvalidAssetBundleType"},
        {R"({"templates":[{"name":"card","width":400,"height":400}]})", "ok"},
    };
    for (const auto& [bytes, outcome] : cases) {
        // The checksum is taken from the bytes themselves, so they pass that check and the outcome
        // depends on their content.
        const auto bundle = std::make_shared<AssetBundleInfo>("1", BundleCache::Crc32(bytes), server.Url(), "card");
        BundleCache::Write(*bundle, bytes);
        AssetBundleLoader::LoadThisAssetBundleWithoutStatus(BundleRequest(bundle));
        EXPECT_THAT(Outcomes(1), ElementsAre(outcome));
    }
}
