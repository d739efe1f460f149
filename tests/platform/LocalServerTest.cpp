/*
 * Tests the local server that other tests lean on. It must come back from a restart with the same
 * address and accounts, and the pictures in its bundles must be ones that Qt can decode.
 */
#include "support/LocalServer.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(LocalServer, KeepsItsAddressAndItsPlayersAcrossARestart) {
    LocalServer server;
    const QString url = server.Url();
    EXPECT_TRUE(server.NewestAccountId().isEmpty());
    const QString id = server.Post("/api/login/guest", {{"device_id", "phone"}})["user_profile"]["id"].toString();
    server.Control("player", {{"id", id}, {"name", "आशा"}});
    EXPECT_EQ(server.Received({{"path", "/api/login/guest"}}).size(), 1);

    server.Stop();
    // A stopped server has to fail loudly, or the checks after the restart would prove nothing.
    EXPECT_THROW(server.Get("/time"), std::runtime_error);
    server.Start();

    // The links carry the address from before the stop, so the server must have taken the same
    // port again.
    EXPECT_EQ(server.Get("/all-v12.json")["links"]["unix_time"].toString(), url + "/time");
    EXPECT_EQ(server.Control("player", {{"id", server.NewestAccountId()}})["name"].toString(), "आशा");
    EXPECT_THROW(server.Control("no-such-control"), std::runtime_error);
}

TEST(LocalServer, ServesPicturesThatQtDecodes) {
    const LocalServer server;
    const QString picture = server.Get("/bundles/daily-gifts")["templates"][0]["elements"][0]["data"].toString();

    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(picture.toLatin1())).size(), QSize(256, 256));
}
