/*
 * Starts a match from the menu by sending the server's start signal, and checks which scene is
 * open eight seconds later. The same test runs once with the player staying and once with the
 * player leaving the room two seconds in, while the menu is still waiting to open the board.
 */
#include "PlayedMatch.h"
#include "online/MultiplayerStatus.h"
#include "online/ProfileInfoHolder.h"
#include "online/socket/SocketHandler.h"

namespace {

/// The menu while the server starts a match: the players are shown for a moment before the board opens.
class OnlineStart : public PlayedMatch, public testing::WithParamInterface<bool> {};

TEST_P(OnlineStart, OpensTheBoardUnlessTheRoomWasLeftMeanwhile) {
    const bool leaves = GetParam();
    SceneManager::LoadScene(Constant::MAIN_MENU_SCENE);
    ASSERT_TRUE(AdvanceUntil([] { return SceneManager::ActiveIndex() == Constant::MAIN_MENU_SCENE; }));
    Advance(1);
    const auto room = std::make_shared<RoomInfo>(RoomInfo{.roomName = "5",
                                                          .roomPlayers = {ProfileInfoHolder::GetPlayerId(), "22"},
                                                          .isPublic = true,
                                                          .gameName = EGameName::SnakeClassic});
    // The room is made current before the start signal, as it would be for a player who has joined
    // it.
    MultiplayerStatus::SetCurrentRoomInfo(room);
    emit SocketHandler::GetInstance()->gameStartEvent(*room);
    Advance(2);
    if (leaves) {
        // Raised by hand, so that the check below shows LeaveRoom itself taking the request back.
        MultiplayerStatus::RequestGameStart = true;
        SocketHandler::GetInstance()->LeaveRoom();
        EXPECT_FALSE(MultiplayerStatus::RequestGameStart);
    }
    // Long enough for the wait to run out, so that a board opening in spite of the departure would
    // be noticed.
    Advance(6);
    EXPECT_EQ(SceneManager::ActiveIndex(), leaves ? Constant::MAIN_MENU_SCENE : int(EGameName::SnakeClassic));
}

INSTANTIATE_TEST_SUITE_P(Menu, OnlineStart, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LeftDuringTheWait" : "Stayed"; });

} // namespace
