/*
 * Drives adventure matches through the phone's screen, from the guest login to what the board
 * shows. The tests open the adventure window in one of its modes, set up players and characters,
 * start the match and read names, characters and progress back by item name. OpenAdventure has to
 * come before Play, since Play taps a button of the setup that OpenAdventure opened. The tests
 * cover picking by tap and by swipe, resuming after a restart, and the seats of computers.
 */
#include "journeys/MatchSteps.h"

#include <QRegularExpression>

namespace {

void OpenAdventure(Phone& phone, const QString& mode) {
    phone.Tap("adventureWindowButton");
    phone.Tap(mode);
}

void Play(Phone& phone) {
    phone.Tap("play");
    ReachMatch(phone);
}

// A text such as "12.5 %" loses its sign and converts to 12.5, which counts as having left. A text
// that is no number converts to 0 and does not.
bool HasLeftTheStart(const ScreenContents& screen, int seat) {
    return screen.Text(QString("progress_%1").arg(seat)).remove(u'%').toDouble() > 5;
}

} // namespace

TEST(Adventure, APickedCharacterPlaysTheComputerToTheResultAndLudoStillStartsAfterwards) {
    Phone phone;
    LogInAsGuest(phone);
    OpenAdventure(phone, "adventureComputerMode");
    phone.Tap("pick_finn.character");
    Play(phone);
    // The adventure match is scene 5; the Ludo match at the end of this test is scene 4.
    EXPECT_EQ(phone.Look().scene, 5);
    EXPECT_EQ(phone.Text("character_0_1"), "finn.character");
    EXPECT_EQ(phone.Text("character_2_1"), "bolt.character");

    PlayToResult(phone);
    phone.Tap("resultHome");
    ReachMenu(phone);
    phone.Tap("computerMode");
    Play(phone);
    EXPECT_EQ(phone.Look().scene, 4);
}

TEST(Adventure, ASwipeThroughTheCharactersPicksTheOneInTheMiddle) {
    Phone phone;
    LogInAsGuest(phone);
    OpenAdventure(phone, "adventureComputerMode");
    // The swipe dereferences the found carousel at once, so it must be on screen first.
    phone.UntilReady("characterCarousel");
    // A swipe of a quarter of the carousel's width, leftwards, brings the next character to the middle.
    const auto swipe = [&phone] {
        const QRect carousel = phone.Look().Find("characterCarousel")->bounds;
        // An eighth on either side of the centre makes a quarter: at a width of 400 the finger
        // goes from 50 right of it to 50 left, 100 in all.
        const QPoint quarter(carousel.width() / 8, 0);
        phone.Drag(carousel.center() + quarter, carousel.center() - quarter);
        phone.Wait(3);
    };
    swipe();
    EXPECT_EQ(phone.Text("characterDescription"), "A cheerful robot");
    EXPECT_TRUE(phone.Look().Find("pick_bolt.character")->checked);
    swipe();
    EXPECT_EQ(phone.Text("characterDescription"), "A clever fox");

    phone.Tap("pick_mira.character");
    phone.Wait(3);
    const QRect mira = phone.Look().Find("showcase_mira.character")->bounds;
    EXPECT_NEAR(mira.center().x(), phone.Look().Find("characterCarousel")->bounds.center().x(), 2);

    // The swipe must go on from the tapped mira, whose next is bolt, and not from where the
    // earlier swipes ended.
    swipe();
    Play(phone);
    EXPECT_EQ(phone.Text("character_0_1"), "bolt.character");
}

TEST(Adventure, TwoPeopleLeaveAndResumeWithTheirNamesCharactersAndPlaces) {
    Phone phone;
    LogInAsGuest(phone);
    OpenAdventure(phone, "adventureLocalMode");
    phone.Fill("adventurerName_1", "Asha");
    phone.Tap("adventurer_1");
    phone.Tap("pick_finn.character");
    phone.Tap("saveCharacter");
    phone.Tap("adventurePawns_1");
    Play(phone);
    // Both players must be away from the start, or a match begun anew would pass for the resumed
    // one. An enabled die means the match is waiting for a roll.
    PlayUntil(phone, [](const ScreenContents& screen) {
        return HasLeftTheStart(screen, 0) && HasLeftTheStart(screen, 1) && screen.IsEnabled("die");
    });
    const ScreenContents before = phone.Look();

    phone.Restart();
    ReachMenu(phone);
    OpenAdventure(phone, "adventureLocalMode");
    phone.Tap("resumeGame");
    ReachMatch(phone);
    const ScreenContents after = phone.Look();
    EXPECT_TRUE(after.Text("progress_1").contains(QRegularExpression(R"(^\d+\.\d %$)")))
        << qPrintable(after.Text("progress_1"));
    EXPECT_EQ(after.Text("playerName_1"), "Asha");
    EXPECT_EQ(after.Text("character_1_0"), "finn.character");
    EXPECT_FALSE(after.Has("character_1_1"));
    for (const char* name : {"character_0_0", "character_1_0"})
        EXPECT_EQ(after.Find(name)->bounds, before.Find(name)->bounds) << name;
}

TEST(Adventure, TwoComputersAreRefusedAndAHumanInTheSecondSeatKeepsTheirCharacter) {
    Phone phone;
    LogInAsGuest(phone);
    OpenAdventure(phone, "adventureLocalMode");
    phone.Tap("adventurerType_0");
    phone.Tap("adventurerType_1");
    EXPECT_FALSE(phone.Look().IsEnabled("play"));

    // A second tap turns this player back into a human. The computer, set up first, then sits in
    // seat 1, so the characters have to move along with their players.
    phone.Tap("adventurerType_1");
    Play(phone);
    EXPECT_EQ(phone.Text("playerName_1"), "Computer");
    EXPECT_EQ(phone.Text("character_0_0"), "bolt.character");
    EXPECT_EQ(phone.Text("character_1_0"), "mira.character");

    // This screen bypasses the scene loader, which must still find the way back.
    phone.Tap("pause");
    phone.Tap("exitMatch");
    phone.Tap("exitYes");
    ReachMenu(phone);
}
