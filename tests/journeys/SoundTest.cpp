/*
 * Walks the running app from the login through matches and back, and reads the answers of the
 * "sound" command at each stop to check where music plays. A second test uses the same command to
 * check that the mixer goes idle in silence and starts again with a click.
 */
#include "journeys/MatchSteps.h"

namespace {

bool MusicPlays(Phone& phone) {
    return phone.Command("sound")["music"].get<bool>();
}

bool Mixing(Phone& phone) {
    return phone.Command("sound")["mixing"].get<bool>();
}

// Returns only once ReachMenu has seen the transition go, so the next sound check reads the menu
// and not the match being left.
void LeaveMatch(Phone& phone) {
    phone.Tap("pause");
    phone.Tap("exitMatch");
    phone.Tap("exitYes");
    ReachMenu(phone);
}

} // namespace

TEST(Sound, MusicPlaysAtTheLoginAndInLudoAndAdventureButNeverInTheMenuOrOnTheClassicBoard) {
    Phone phone;
    phone.UntilScene(1);
    phone.Until("guestLogin");
    EXPECT_TRUE(MusicPlays(phone)) << "login";

    LogInAsGuest(phone);
    EXPECT_FALSE(MusicPlays(phone)) << "menu";

    StartComputerMatch(phone, Game::Ludo);
    EXPECT_TRUE(MusicPlays(phone)) << "Ludo";
    LeaveMatch(phone);
    EXPECT_FALSE(MusicPlays(phone)) << "back in the menu";

    StartComputerMatch(phone, Game::Classic);
    EXPECT_FALSE(MusicPlays(phone)) << "classic board";
    LeaveMatch(phone);

    phone.Tap("adventureWindowButton");
    phone.Tap("adventureComputerMode");
    phone.Tap("play");
    ReachMatch(phone);
    EXPECT_TRUE(MusicPlays(phone)) << "adventure";
    LeaveMatch(phone);

    phone.Tap("localMode");
    // Waiting for the first seat makes sure that the set-up screen is open before the music is
    // checked.
    phone.Until("seatType_0");
    EXPECT_FALSE(MusicPlays(phone)) << "a set-up screen of the menu";
}

TEST(Sound, TheMixerSleepsThroughSilenceAndWakesForTheNextClick) {
    Phone phone;
    LogInAsGuest(phone);
    // Without a sound device an idle mixer would prove nothing, so the test stops here.
    ASSERT_TRUE(phone.Command("sound")["card"].get<bool>()) << "the tests mix on the null device";
    phone.Wait(60);
    EXPECT_FALSE(Mixing(phone));
    phone.Tap("settingsButton");
    EXPECT_TRUE(Mixing(phone)) << "the click sounds in the frame of the tap";
    phone.Wait(2);
    EXPECT_FALSE(Mixing(phone));
}
