/*
 * Runs two manual trials: a timed search through generated users, and requests to the profile
 * service started by keys. FillUp replaces the list that Find then scans, so it has to run first
 * for the times to mean anything. OnKey drives the service calls, whose answers arrive in
 * callbacks.
 */
#include "tools/testing/PluginTest.h"

#include "engine/core/Random.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

void PluginTest::FillUp() {
    constexpr int randomUsers = 10'000;
    users.clear();
    // The bound is inclusive: i runs from 0 to 10'000, which makes 10'001 users, and the one at i
    // = 10'000 gets the fixed name.
    for (int i = 0; i <= randomUsers; ++i) {
        users.push_back(std::make_shared<Models::FriendDto>());
        users.back()->profile->name = i < randomUsers ? QString::number(Random::Range(0, 10'000)) : "Last Tester";
    }
}

void PluginTest::Find() const {
    Log::Info(QStringLiteral("user search start time  : %1").arg(Clock::RealTime()));
    [[maybe_unused]] const volatile bool found = // Volatile, or the search being timed is optimised away.
        std::ranges::any_of(users, [](const auto& user) { return user->FriendType == EFriendType::Favorite; });
    Log::Info(QStringLiteral("user search end time  : %1").arg(Clock::RealTime()));
}

void PluginTest::GetData() {
    Log::Info("fetching data");
    Profile::GetMyProfileData_Async().Then({this, [](const ProfilePtr& profile) {
                                                if (profile)
                                                    Log::Info(profile->name);
                                            }});
}

void PluginTest::OnKey(int key) {
    if (key == Qt::Key_A) {
        // The ten requests are started in one go, without waiting for an answer between them.
        for (int call = 0; call < 10; ++call)
            GetData();
    } else if (key == Qt::Key_Space) {
        Profile::ChangeProfileName("Apple");
        Profile::ChangeAvatar("avatar-3");
    } else if (key == Qt::Key_1) {
        Profile::GetMyProfileData_Async().Then(
            {this, [](const ProfilePtr& profile) { Log::Info("data is : " + Json::Write(profile)); }});
    }
}
