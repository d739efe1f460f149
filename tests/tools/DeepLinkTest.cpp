/*
 * Checks how a room or a friend is read from a link, and that each link is used once. The first
 * tests pass link text straight to the manager, while the last needs the server, because a short
 * link has to be looked up over the network before it says anything.
 */
#include "support/ServicesTest.h"
#include "support/TestScene.h"
#include "tools/links/DeepLinkingManager.h"

TEST(DeepLinks, TheFirstWellFormedValueIsReadAsItStands) {
    // A value ends at the next `&` or `?`, the first one wins, and percent codes stay as they are.
    // The key is case-sensitive and must follow a `?`, so the last two links give an empty room.
    const std::pair<QString, QString> cases[] = {{"page?a=b=c&roomname=5", "5"},
                                                 {"page?roomname=1?roomname=2", "1"},
                                                 {"page?roomname=7&roomname=8", "7"},
                                                 {"page?roomname=a%20b", "a%20b"},
                                                 {"page?Roomname=1", ""},
                                                 {"roomname=1", ""}};
    for (const auto& [link, room] : cases)
        EXPECT_EQ(DeepLinkingManager::GetRoomFromDeepLinkURL(link), room) << qPrintable(link);
}

TEST(DeepLinks, TheLatestLinkIsServedOnceAndOnlyWithANumericRoom) {
    DeepLinkingManager::HandleDeepLinkUrl("page?roomname=1");
    // "12ab" replaces the good room 1 instead of being passed over, so there is nothing to claim.
    DeepLinkingManager::HandleDeepLinkUrl("page?roomname=12ab");
    EXPECT_FALSE(DeepLinkingManager::ClaimRoom());

    DeepLinkingManager::OpenLink(DeepLinkingManager::GetDynamicLink("881", "Ludo"));
    Advance(0.1);
    EXPECT_EQ(DeepLinkingManager::GetDeepLinkRoom(), "881");
    EXPECT_EQ(DeepLinkingManager::GetGameNameRoom(), "Ludo");
    // Claiming uses the room up, which is why the same call fails on the next line.
    EXPECT_TRUE(DeepLinkingManager::ClaimRoom());
    EXPECT_FALSE(DeepLinkingManager::ClaimRoom());
}

namespace {

class ShortLinks : public ServicesTest {
protected:
    QObject receiver;
};

TEST_F(ShortLinks, AShortLinkOpenedWithoutANetworkIsReadOnceTheNetworkIsBack) {
    QString shortLink;
    DeepLinkingManager::GetShortDynamicLinkOfFriends("100042", {&receiver, [&](const QString& link) { shortLink = link; }},
                                                     {});
    ASSERT_TRUE(AdvanceUntil([&] { return !shortLink.isEmpty(); }));
    QStringList friends;
    QObject::connect(DeepLinkingManager::Events(), &DeepLinkingManager::onFriendFromDeepLink, &receiver,
                     [&](const QString& id) { friends.append(id); });

    SetNetwork(false);
    DeepLinkingManager::OpenLink(shortLink);
    Settle();
    EXPECT_THAT(friends, testing::IsEmpty());
    SetNetwork(true);
    ASSERT_TRUE(AdvanceUntil([&] { return !friends.isEmpty(); }));

    // Only the latest of two unread links is read, and only once.
    SetNetwork(false);
    DeepLinkingManager::OpenLink(shortLink);
    // Replaces the link opened just before it. It leads to no friend, so the list keeps the single
    // entry from the first part.
    DeepLinkingManager::OpenLink(Platform::ServerUrl("l/unknown"));
    Settle();
    SetNetwork(true);
    Settle();
    // A second loss and return of the network would show a link that is read again.
    SetNetwork(false);
    SetNetwork(true);
    Settle();
    EXPECT_THAT(friends, testing::ElementsAre("100042"));
}

} // namespace
