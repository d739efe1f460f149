#include "support/TestScene.h"
#include "tools/links/DeepLinkingManager.h"

TEST(DeepLinks, TheFirstWellFormedValueIsReadAsItStands) {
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
    DeepLinkingManager::HandleDeepLinkUrl("page?roomname=12ab");
    EXPECT_FALSE(DeepLinkingManager::ClaimRoom());

    DeepLinkingManager::OpenLink(DeepLinkingManager::GetDynamicLink("881", "Ludo"));
    Advance(0.1);
    EXPECT_EQ(DeepLinkingManager::GetDeepLinkRoom(), "881");
    EXPECT_EQ(DeepLinkingManager::GetGameNameRoom(), "Ludo");
    EXPECT_TRUE(DeepLinkingManager::ClaimRoom());
    EXPECT_FALSE(DeepLinkingManager::ClaimRoom());
}
