/*
 * Checks which avatar frame a seat shows, depending on the match mode and the frame id in the
 * player's data. The fixture first loads the inventory and frame managers, then builds a match
 * scene for each case from the player data set just before. The image is read from the updater
 * inside the seat's card.
 */
#include "board/TestMatch.h"

#include "board/items/AvatarFrameManager.h"
#include "economy/inventory/InventoryItemsManager.h"
#include "match/seats/InGameProfileFrameUpdater.h"

namespace {

class SeatFrames : public TestMatch {
protected:
    // Sets up two frames: "wooden.frame" as the manager's default and "golden.frame" as an item
    // the inventory knows. An id such as "comet.frame" has no entry, which is what makes it
    // unknown.
    SeatFrames() {
        LoadTestScene(R"(import Pexaro.Economy; import Pexaro.Board; Item { Item {
            InventoryItemsManager {}
            AvatarFrameManager { defaultFrame: FrameItem { objectName: "wooden.frame" } }
            FrameItem { objectName: "golden.frame" }
        } })");
        InventoryItemsManager::Instance()->AllInventoryItems.insert("golden.frame", NamedObject("golden.frame"));
    }

    /// Every seat with its updater inside its card, as a match scene has them.
    static void StartWithFrames(const PlayerData& match) {
        // The data must be in place before the scene loads, because the seats are built from it.
        // The handler gets its own copy, so the caller's match stays unchanged.
        PlayerDataHandler::SetPlayerData(std::make_shared<PlayerData>(match));
        LoadTestScene(R"(import Pexaro.Board; import Pexaro.Match; Item {
            MatchCore {}
            WorldCamera { anchors.fill: parent; viewWidth: 16; center: Qt.vector3d(0, 2, 0); ClassicBoardView {} }
            ClassicPawnArranger {}
            PlayerProvider {
                humanAPlayerTemplate: FramedSeat {}
                botTemplate: FramedSeat {}
                newtworkAPlayerTemplate: FramedSeat {}
            }
            component FramedSeat: ClassicSeatView {
                seat: ClassicPlayer {}
                Item { InGameProfileFrameUpdater {} }
            }
            GameMaster {}
        })",
                      static_cast<int>(match.gameName));
        Advance(0.5);
    }

    // The updater sits in a child item of the card, and the search includes inactive objects so
    // that it is found even while hidden.
    static QUrl FrameOf(int seat) {
        return GetComponentInChildren<InGameProfileFrameUpdater>(Seat(seat).Item(), Inactive::Include)->frameImage;
    }
};

} // namespace

TEST_F(SeatFrames, AnOnlineSeatWearsItsPlayersFrameAndAnOfflineSeatKeepsItsOwn) {
    const QUrl golden("qrc:/assets/art/items/golden.frame.svg");
    const QUrl wooden("qrc:/assets/art/items/wooden.frame.svg");
    // Online, an unknown or empty id falls back to the default wooden frame. In a local match the
    // updater sets no image at all, so an empty address is expected even though a known frame is
    // equipped.
    const struct {
        EGameMode mode;
        QString equipped;
        QUrl expected;
    } cases[] = {
        {EGameMode::Online, "golden.frame", golden},
        // Another player's item that this app does not know, or no item record at all.
        {EGameMode::Online, "comet.frame", wooden},
        {EGameMode::Online, "", wooden},
        {EGameMode::Local, "golden.frame", QUrl()},
    };
    for (const auto& test : cases) {
        PlayerData match(2, 2, test.mode, EGameName::SnakeClassic);
        // Both seats get the same id, so the result for seat 0 doesn't depend on which player sits
        // there.
        for (PlayerInfo& seat : match.playerInfos)
            seat.InventoryID.frameId = test.equipped;
        StartWithFrames(match);
        EXPECT_EQ(FrameOf(0), test.expected) << test.equipped.toStdString() << " " << EnumName(test.mode).toStdString();
    }
}
