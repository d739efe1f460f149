/*
 * Checks the own profile, other players' profiles, presence, levels and the order of friends, for
 * the most part against a local server. Requests are asynchronous, so a test starts one and then
 * lets time pass with Settle, AdvanceUntil or Await before it judges the outcome. Failures reach
 * noteError, which collects them in errors, so that a single comparison at the end covers their
 * texts, codes and order. Calling StartServices again within a test plays a restart of the app:
 * what the profile holds straight afterwards comes from storage, before any login.
 */
#include "support/ServicesTest.h"

#include "services/profile/LevelStats.h"
#include "services/profile/PlayerAPI.h"
#include "services/records/FriendDto.h"

namespace {

using namespace KelvoPlugins;
using MainGameLogic::Profile_Package::PlayerAPI;

class ProfileTest : public ServicesTest {
protected:
    void SetUp() override { LogInAsGuest(); }

    template <class T>
    static T Await(const Future<T>& future) {
        EXPECT_TRUE(AdvanceUntil([&] { return future.IsReady(); }));
        return future.Result();
    }

    QObject receiver;
    QStringList errors;
    // Declared after receiver and errors because it refers to both: members are destroyed in
    // reverse order, so the callback goes before what it uses.
    const ErrorCallback noteError{&receiver, [this](const RequestError& error) {
                                      errors
                                          << QString("%1 (%2)").arg(error.GetErrorMessage()).arg(error.GetErrorCode());
                                  }};
};

TEST_F(ProfileTest, NameAndAvatarChangeOnlyOnceTheServerHasAgreed) {
    QObject::connect(Profile::Events(), &Profile::OnProfileNameChangeFail, noteError);
    QObject::connect(Profile::Events(), &Profile::OnProfileImageChangeFail, noteError);
    // The plus, the ampersand and the letters beyond ASCII would arrive changed or cut if they
    // were sent without being encoded.
    Profile::ChangeProfileName("A+B & सी");
    Profile::ChangeAvatar("avatar-7");
    // No time has passed since the call, so no answer can have come and the old name must still
    // stand.
    EXPECT_NE(Profile::GetMyProfileData()->name, "A+B & सी");
    Settle();
    // The empty name is turned down with 400, and the avatar change below fails with -1 as there
    // is no network. Neither may disturb the values agreed on before.
    Profile::ChangeProfileName("");
    Settle();
    SetNetwork(false);
    Profile::ChangeAvatar("avatar-1");
    Settle();
    EXPECT_THAT(errors, testing::ElementsAre("error updating profile name (400)", "response not received (-1)"));

    // The network is still off here, so the name and avatar checked next can only come from
    // storage. After that the server is asked as well.
    StartServices();
    EXPECT_EQ(Profile::GetMyProfileData()->name, "A+B & सी");
    EXPECT_EQ(Profile::GetMyProfileData()->avatar, "avatar-7");
    SetNetwork(true);
    ASSERT_TRUE(AdvanceUntil(Login::IsAuthenticated));
    EXPECT_EQ(Await(PlayerAPI::GetPlayerProfile({}, {}))->name, "A+B & सी");
}

TEST_F(ProfileTest, AChangeWithoutAnAnswerIsToldAsTheServersProfileShowsIt) {
    QStringList unanswered;
    QObject::connect(Profile::Events(), &Profile::OnProfileNameChangeFail, noteError);
    QObject::connect(Profile::Events(), &Profile::OnProfileImageChangeFail, noteError);
    QObject::connect(Profile::Events(), &Profile::OnProfileNameChangeUnanswered, &receiver,
                     [&] { unanswered << "name"; });
    QObject::connect(Profile::Events(), &Profile::OnProfileImageChangeUnanswered, &receiver,
                     [&] { unanswered << "avatar"; });

    // Carried out after the app has given up waiting: the new name comes as from an answer, and no failure.
    server.Control("fail", {{"route", "/api/profile"}, {"how", "hold"}});
    Profile::ChangeProfileName("Late Answer");
    ASSERT_TRUE(AdvanceUntil([&] { return !unanswered.isEmpty(); }, 20));
    server.Control("release");
    EXPECT_TRUE(AdvanceUntil([] { return Profile::GetMyProfileData()->name == "Late Answer"; }, 20));

    // Never carried out: the failure comes once the server's profile has gone on without it.
    const QString avatar = Profile::GetMyProfileData()->avatar;
    server.Control("fail", {{"route", "/api/profile"}, {"how", "hang"}});
    // Picks an avatar other than the present one, so that a change that never happened can be told
    // from one that did.
    Profile::ChangeAvatar(avatar == "avatar-7" ? "avatar-8" : "avatar-7");
    EXPECT_TRUE(AdvanceUntil([&] { return !errors.isEmpty(); }, 60));
    EXPECT_EQ(Profile::GetMyProfileData()->avatar, avatar);
    // Both changes are first reported as unanswered, but only the one that was never carried out
    // becomes an error.
    EXPECT_THAT(unanswered, testing::ElementsAre("name", "avatar"));
    EXPECT_THAT(errors, testing::ElementsAre("response not received (-1)"));
}

TEST_F(ProfileTest, CallersShareOneDownloadOfTheOwnProfile) {
    FailNext("/api/profile", "status");
    PlayerAPI::GetPlayerProfile({}, noteError);
    // The one armed failure has to reach both callers, as they wait for the same download. That
    // gives two errors from one request.
    EXPECT_FALSE(Await(PlayerAPI::GetPlayerProfile({}, noteError)));
    EXPECT_EQ(errors, QStringList(2, "profile fetch failed (-1)"));

    const auto first = PlayerAPI::GetPlayerProfile({}, noteError);
    const ProfilePtr second = Await(PlayerAPI::GetPlayerProfile({}, noteError));
    // The first future is read without waiting: it has to be ready as soon as the second one is,
    // with the same result.
    EXPECT_EQ(first.Result(), second);
    EXPECT_TRUE(Profile::IsThisMyProfile(*second));
    // Four calls make two requests, one for each pair. The failed download is not handed to the
    // later pair, which asks anew.
    EXPECT_EQ(RequestsTo("/api/profile"), 2);
}

TEST_F(ProfileTest, AReplyThatIsNotTheOwnProfileNeverTakesItsPlace) {
    const ProfilePtr mine = Profile::GetMyProfileData();
    // The first two arrive with status 200, so only their content gives them away: an error
    // message beside an id, and the id of another player.
    const QJsonObject replies[] = {
        {{"how", "status"}, {"status", 200}, {"body", QJsonObject{{"message", "Unauthenticated."}, {"id", 1}}}},
        {{"how", "status"}, {"status", 200}, {"body", QJsonObject{{"id", "1001"}, {"name", "Friendly Fern"}}}},
        {{"how", "huge"}}};
    // Each reply is copied because the array is constant and the route still has to be added.
    for (qsizetype asked = 1; QJsonObject reply : replies) {
        reply["route"] = "/api/profile";
        server.Control("fail", reply);
        StartServices(); // A returning player's token login reads the own profile again.
        ASSERT_TRUE(AdvanceUntil(Login::IsAuthenticated));
        Settle();
        // Shows that the bad reply was really asked for, once in each round. Without this the
        // checks below would also pass if the profile were never read.
        EXPECT_EQ(RequestsTo("/api/profile"), asked++);
        EXPECT_EQ(Profile::GetMyProfileData()->id, mine->id);
        EXPECT_EQ(Profile::GetMyProfileData()->name, mine->name);
    }
    // Read right after the start, before a login can fetch anything, this shows that none of the
    // bad replies was stored either.
    StartServices();
    EXPECT_EQ(Profile::GetMyProfileData()->id, mine->id) << "as stored";
}

TEST_F(ProfileTest, OtherPlayersAreFetchedByIdAndFoundByName) {
    QStringList announced;
    QObject::connect(Profile::Events(), &Profile::OnProfileFetched,
                     [&](const ProfilePtr& other) { announced << other->id; });
    const ProfilePtr fern = Await(Profile::GetProfileFromId_Async("1001"));
    EXPECT_EQ(fern->name, "Friendly Fern");
    // Game modes are matched with their case, so "classic" finds nothing below.
    EXPECT_TRUE(Profile::GetStatsForGamemode("Classic", fern));
    EXPECT_FALSE(Profile::GetStatsForGamemode("classic", fern));
    EXPECT_EQ(Await(Profile::GetProfileListFromIDs_Async({"1002", "1003"}))->size(), 2u);
    EXPECT_EQ(Await(Profile::GetUsersFromName("Friendly Fern"))->at(0)->id, "1001");
    // The name must reach the server whole. Unencoded, the ampersand would end it at "Friendly"
    // and the rest would count as another parameter.
    EXPECT_TRUE(Await(Profile::GetUsersFromName("Friendly&x=#"))->empty());
    // The search by name adds nothing here: 1001 stands once, from the fetch by id.
    EXPECT_THAT(announced, testing::ElementsAre("1001", "1002", "1003"));
}

TEST_F(ProfileTest, FailedReadsAlwaysEnd) {
    // Joined to the route of the players, this id would lead to the own profile. It ends with no
    // profile, and like the missing picture below it reports no error.
    EXPECT_FALSE(Await(Profile::GetProfileFromId_Async("../profile", {}, noteError)));
    EXPECT_TRUE(Await(Profile::GetProfileImageForId_Async("7", {}, noteError)).isEmpty());
    EXPECT_TRUE(errors.isEmpty());

    // A failure is armed for one request only, so each read is awaited before the next failure is
    // armed. This also fixes the order of the errors.
    FailNext("/api/players", "garble");
    EXPECT_FALSE(Await(Profile::GetProfileListFromIDs_Async({"1002"}, {}, noteError)));
    FailNext("/api/search", "status");
    EXPECT_FALSE(Await(Profile::GetUsersFromName("Fern", {}, noteError)));
    FailNext("/api/search", "garble");
    EXPECT_FALSE(Await(Profile::GetUsersFromName("Fern", {}, noteError)));
    FailNext("/api/players", "garble");
    EXPECT_FALSE(Await(Profile::GetProfileFromId_Async("1001", {}, noteError)));
    // No answer ever comes, yet the future has to end. With no status to carry, the error has -1.
    FailNext("/api/players", "hang");
    EXPECT_FALSE(Await(Profile::GetProfileFromId_Async("1001", {}, noteError)));
    // Unreadable after a 200, a read carries the status it was answered with.
    EXPECT_THAT(errors, testing::ElementsAre("Multiple profile fetch failed (200)", "could not search for user  (500)",
                                             "could not search for user  (200)",
                                             "profile fetch failed for id 1001 (200)", "Request timed out (-1)"));
}

TEST_F(ProfileTest, PresenceIsRememberedUntilThereAreFriendsToTell) {
    // Empty means that the friends are not known yet, which is not the same as having none. The
    // first update therefore tells nobody and has to be remembered.
    std::optional<QStringList> friendIds;
    std::vector<int> told;
    Profile::SetFriendIdsSource([&] { return friendIds; });
    QObject::connect(Profile::Events(), &Profile::OnPresenceAnnounced,
                     [&](const std::vector<int>& ids, EPresenceStatus status) {
                         EXPECT_EQ(status, EPresenceStatus::Playing);
                         told.insert(told.end(), ids.begin(), ids.end());
                     });
    Profile::UpdateMyCurrentPresence(EPresenceStatus::Playing);
    friendIds = {"12", "7"};
    Profile::ReUpdatePresence();
    friendIds = {"12", "seven"};
    Profile::ReUpdatePresence();
    // Only the first list was told. The second, in which one id is not a number, added nothing,
    // not even its valid 12.
    EXPECT_EQ(told, (std::vector{12, 7}));
    EXPECT_EQ(Profile::GetMyCurrentPresence(), EPresenceStatus::offline);
}

TEST(Levels, FollowTheExperienceTable) {
    // Each entry is the experience at which a level begins, the first being level 1. With 300 the
    // player is past 250 and short of 450, so the level is 3 and the progress (300 - 250) / 200 =
    // 0.25. The last level has no next one and shows full progress, and negative experience counts
    // as none.
    const std::vector table{0, 100, 250, 450};
    for (const auto& [xp, level, progress] : {std::tuple{-5, 1, 0.f},
                                              {0, 1, 0.f},
                                              {99, 1, 0.99f},
                                              {100, 2, 0.f},
                                              {300, 3, 0.25f},
                                              {450, 4, 1.f},
                                              {9000, 4, 1.f}}) {
        EXPECT_EQ(LevelStats::FromTable(xp, table).currentLevel, level) << xp;
        EXPECT_FLOAT_EQ(LevelStats::FromTable(xp, table).levelProgress, progress) << xp;
    }
    // Without a table the level is 0, which lies below the lowest level that a table gives.
    const LevelStats withoutDocument = LevelStats::GetLevelStats(nullptr);
    EXPECT_EQ(withoutDocument.currentLevel, 0);
    EXPECT_EQ(withoutDocument.levelProgress, 0);
}

TEST(FriendOrder, PutsThoseReadyToPlayFirst) {
    auto friends = Json::Read<std::vector<Models::FriendPtr>>(R"([
        {"roomId":"f","FriendType":5,"presenceStatus":-1}, {"roomId":"g"}, {"roomId":"e","FriendType":5},
        {"roomId":"c","FriendType":4,"presenceStatus":2}, {"roomId":"d","FriendType":5,"presenceStatus":3},
        {"roomId":"b","FriendType":4,"presenceStatus":1}, {"roomId":"a","FriendType":5,"presenceStatus":1}])")
                       .value();
    // The room ids name the expected places, so a right order spells the alphabet. Presence weighs
    // more than FriendType: c with presence 2 comes before d with 3 although d has the higher
    // type. At equal presence type 5 goes before 4, which puts a before b.
    std::ranges::stable_sort(friends, FriendsSystem::Models::FriendComparer());
    QString order;
    for (const auto& entry : friends)
        order += entry->roomId;
    EXPECT_EQ(order, "abcdefg");
}

} // namespace
