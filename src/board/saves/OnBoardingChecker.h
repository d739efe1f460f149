#pragma once

#include "foundation/objects/SingletonBehaviour.h"
#include "services/login/LoginRecords.h"

#include <utility>

namespace NewSystem::GameRelated {

/// How far the player has come on this device.
struct OnBoardingData {
    bool firstTimeRewardAvailable = false;
    /// The next match is the player's introduction to the game.
    bool firstGame = false;
    bool firstGamePlayed = false;
    JSON_RECORD(firstTimeRewardAvailable, firstGame, firstGamePlayed)
};

/// Keeps the first-run state, and announces logins and the moment for a new player's reward.
class OnBoardingChecker : public SingletonBehaviour<OnBoardingChecker> {
    Q_OBJECT
    QML_ELEMENT
public:
    const OnBoardingData& Data() const { return _data; }

    void LoadData();
    static void SaveData(const OnBoardingData& onBoardingData);
    void ProvideOnBoardingReward();
    /// The reward has been provided and no popup has shown it yet. The popup belongs to the menu, which may go
    /// before the popup's turn has come: the reward waits here for the menu to be back.
    bool IsRewardWaiting() const { return _rewardWaiting; }
    /// For the popup that shows it, once.
    bool TakeOnBoardingReward() { return std::exchange(_rewardWaiting, false); }
    /// A popup that went with its menu before the player saw it out.
    void ReturnOnBoardingReward() { _rewardWaiting = true; }

signals:
    /// After every login; true for a new account and while the first game is still to be played.
    void OnFirstTimeLogin(bool isFirst);
    void OnProvideOnBoardingReward();

protected:
    void OnCreate() override;

private:
    void OnNewAccountCreated();
    void HandleSceneLoaded(int index);
    void HandlePlayerLogin();
    /// One analytics record per login, kept until the analytics have started.
    void RecordLogin(KelvoPlugins::AccountType type);
    void SendRecordedLogins();
    void HandleGameStarted();
    void ProvideRewardAfter(double seconds);
    /// Another account has taken the place of the one that the welcome reward was for.
    void ForgetOnBoardingReward();
    void Keep(const OnBoardingData& data);

    OnBoardingData _data;
    bool _loginRecorded = false;
    bool _rewardWaiting = false;
    std::vector<KelvoPlugins::AccountType> _unsentLogins;
};

} // namespace NewSystem::GameRelated

using NewSystem::GameRelated::OnBoardingChecker;
using NewSystem::GameRelated::OnBoardingData;
