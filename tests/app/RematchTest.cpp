#include "PlayedMatch.h"
#include "foundation/dialogs/DialougeManager.h"
#include "match/online/RematchHandler.h"
#include "online/MultiplayerStatus.h"
#include "online/socket/SocketHandler.h"

namespace {

enum class Ending { NoRoom, Refused, Unanswered };

/// A private online match that has just ended, and a rematch asked for from its result. This device has no server, so
/// the menu waits for a connection that never comes.
class Rematch : public PlayedMatch, public testing::WithParamInterface<Ending> {
protected:
    void AskAfterTheMatch(bool inARoom) {
        PlayerData match = Humans(EGameName::SnakeClassic, 2);
        match.gameMode = EGameMode::Online;
        Open(match);
        Advance(2);
        DialougeManager::CloseDialog(); // This device has no network, and says so.
        if (inARoom)
            MultiplayerStatus::SetCurrentRoomInfo(std::make_shared<RoomInfo>(
                RoomInfo{.roomName = "424242", .roomPlayers = {"11", "22"}, .gameName = EGameName::SnakeClassic}));
        GameManager::CompleteGame();
        Advance(1.5);
        FindComponent<RematchHandler>()->PrepareRematch();
        ASSERT_TRUE(AdvanceUntil([] { return SceneManager::ActiveIndex() == 2; }));
        Advance(1);
    }
};

TEST_P(Rematch, IsNoLongerPendingOnceItCannotHappen) {
    AskAfterTheMatch(GetParam() != Ending::NoRoom);
    if (GetParam() == Ending::NoRoom) {
        EXPECT_FALSE(RematchHandler::isRematchAvailable()) << "nothing to play again";
        return;
    }
    ASSERT_TRUE(RematchHandler::isRematchAvailable());
    const QQuickItem* waiting = Screen::Find("rematchPanel");
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(Screen::IsCovered(waiting)) << "the wait says what it waits for, over any loading screen";
    if (GetParam() == Ending::Refused)
        emit SocketHandler::GetInstance()->roomNotFoundEvent("gone", "Error", false);
    else
        Advance(25); // The menu asks every two seconds, ten times.
    Advance(0.5);
    EXPECT_FALSE(RematchHandler::isRematchAvailable());
    EXPECT_FALSE(Screen::Find("rematchPanel"));
}

INSTANTIATE_TEST_SUITE_P(Endings, Rematch, testing::Values(Ending::NoRoom, Ending::Refused, Ending::Unanswered));

} // namespace
