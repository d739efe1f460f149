/*
 * Checks that the stored room name and the stored record stay in step when a name is too long to
 * be real. Whether it comes directly or through the current room, such a name empties both, so
 * that no older room is left to resume.
 */
#include "online/MultiplayerStatus.h"
#include "online/resume/StoredRoom.h"
#include "support/TestScene.h"

namespace {

using Networking::StoredRoom;

std::shared_ptr<RoomInfo> RoomNamed(const QString& name) {
    auto room = std::make_shared<RoomInfo>();
    room->roomName = name;
    room->players = QStringList{"30", "31"};
    return room;
}

class StoredRooms : public testing::Test {
protected:
    // The current room is static, so it would otherwise leak into the next test.
    ~StoredRooms() override { MultiplayerStatus::SetCurrentRoomInfo(nullptr); }
};

} // namespace

TEST_F(StoredRooms, ANameThatNoRoomCouldHaveIsNotKeptAndForgetsTheRoomBefore) {
    MultiplayerStatus::SetCurrentRoomInfo(RoomNamed("664366"));
    StoredRoom::SaveCurrentMultiplayerData();
    ASSERT_EQ(StoredRoom::Name(), "664366");
    ASSERT_TRUE(StoredRoom::Record());

    const QString huge(1'000'000, '7');
    StoredRoom::SaveName(huge);
    EXPECT_EQ(StoredRoom::Name(), "");
    EXPECT_FALSE(StoredRoom::Record()) << "a resume would find the room before";

    MultiplayerStatus::SetCurrentRoomInfo(RoomNamed(huge));
    StoredRoom::SaveCurrentMultiplayerData();
    EXPECT_EQ(StoredRoom::Name(), "");
    EXPECT_FALSE(StoredRoom::Record());

    // The limit itself is still allowed; only longer names are refused.
    const QString longest(StoredRoom::longestName, 'a');
    StoredRoom::SaveName(longest);
    EXPECT_EQ(StoredRoom::Name(), longest);
}
