/*
 * Asks a local server for pictures and judges the answers by the sprite that comes back, the
 * number of requests the server saw and the files left on disk. The tests reach the asynchronous
 * handler through Await, which lets time pass until the future is ready. A good picture ends up in
 * the memory cache under its full address and, when asked for, in a folder that depends on its
 * kind. A failed one comes back as an empty sprite.
 */
#include "support/ServicesTest.h"

#include "engine/Engine.h"
#include "services/pictures/ImageHandler.h"
#include "services/pictures/MemoryCache.h"

#include <QFile>
#include <QQmlComponent>

namespace {

using namespace KelvoPlugins;
using CustomPackages::ImageDownloader::MemoryCache;

class Pictures : public ServicesTest {
protected:
    // A future that is late counts as a failure but does not stop the test, because ASSERT_TRUE
    // cannot be used in a function that returns a value.
    static Sprite Await(const Future<Sprite>& future) {
        EXPECT_TRUE(AdvanceUntil([&] { return future.IsReady(); }));
        return future.Result();
    }

    Sprite Download(const QString& route) {
        return Await(ImageHandler::GetInstance()->DownloadImageFromURL(server.Url() + route));
    }

    const QString red = "/pictures/samples/red.svg";
};

TEST_F(Pictures, OnlyRealPicturesAreKeptAndEachUnderItsWholeAddress) {
    FailNext(red, "garble");
    EXPECT_TRUE(Download(red).isEmpty());
    const Sprite sprite = Download(red);
    EXPECT_FALSE(sprite.isEmpty());
    EXPECT_EQ(Download(red), sprite);
    // The garbled and the good download make two. The third call added none, so it was answered
    // without the server, while the failure before it had not been remembered.
    EXPECT_EQ(RequestsTo(red), 2);
    // The file name is the same as the cached one, so a cache that went by name alone would
    // wrongly find it here.
    EXPECT_TRUE(Download("/elsewhere/red.svg").isEmpty());
}

TEST_F(Pictures, ADownloadedPictureShowsInQml) {
    MemoryCache::ServeTo(Engine::Instance()->Qml());
    QQmlComponent component(&Engine::Instance()->Qml());
    component.setData("import QtQuick\nImage {}", {});
    const std::unique_ptr<QObject> image(component.createWithInitialProperties({{"source", Download(red)}}));
    EXPECT_EQ(std::max(image->property("width").toInt(), image->property("height").toInt()), 512);
}

TEST_F(Pictures, StoredFilesStayInTheirFolderAndAreClearedWithIt) {
    auto* handler = ImageHandler::GetInstance();
    Await(handler->LoadImageAsync(red + "?\\..\\..\\escaped", server.Url(), DownloadedImageType::othersImage, true));
    Await(handler->LoadImageAsync(red, server.Url(), DownloadedImageType::mineImage, true));
    // Of the backslash path only the last piece is left as the file name, so the file lies in
    // Downloads and not two folders above it.
    EXPECT_TRUE(QFile::exists(Platform::DataPath("Downloads/escaped")));

    handler->RemoveAllProfileImage(false);
    EXPECT_FALSE(QFile::exists(Platform::DataPath("Downloads/escaped")));
    EXPECT_TRUE(QFile::exists(Platform::DataPath("Downloads/Mine/red.svg")));
    handler->RemoveAllProfileImage(true);
    EXPECT_TRUE(MemoryCache::GetCachedImage(server.Url() + red).isEmpty());
}

TEST_F(Pictures, AFolderThatCannotBeMadeTakesNoPictures) {
    // A plain file takes the name that the folder needs, so the folder cannot be created.
    QFile blocker(Platform::DataPath("Shop"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto* handler = ImageHandler::GetInstance();
    EXPECT_TRUE(Await(handler->LoadImageAsync(red, server.Url(), DownloadedImageType::shopAndRewardImage)).isEmpty());
    // The folder is tried before the server is asked, so nothing is downloaded that could not be
    // stored.
    EXPECT_EQ(RequestsTo(red), 0);

    blocker.remove();
    EXPECT_FALSE(Await(handler->LoadImageAsync(red, server.Url(), DownloadedImageType::shopAndRewardImage, true))
                     .isEmpty());
    EXPECT_TRUE(QFile::exists(Platform::DataPath("Shop/red.svg")));
}

TEST_F(Pictures, AProfileAlwaysHasAPicture) {
    GetReadyToLogIn();
    const auto pictureOf = [](const QString& avatar, const QString& upload = {}) {
        const UserProfile::Models::PlayerData player{.avatar = avatar, .avatar_urls = {.md = upload}};
        return Await(Profile::GetProfileImageFromProfile_Async(&player));
    };
    // The leading colon makes a Qt resource path, so this looks among the pictures built into the
    // program.
    EXPECT_TRUE(QFile::exists(':' + pictureOf("avatar-11").path()));
    EXPECT_EQ(pictureOf("avatar-11").fileName(), "avatar-11.svg");
    // None of these gives a picture: the third would climb out of the avatar folder, and "url"
    // points to an upload that cannot be fetched. All end at avatar-0.
    for (const char* avatar : {"", "null", "../icons/gear", "url"})
        EXPECT_EQ(pictureOf(avatar, "missing.svg").fileName(), "avatar-0.svg") << avatar;
    EXPECT_FALSE(MemoryCache::ImageOf(pictureOf("url", "samples/red.svg")).isNull());
}

} // namespace
