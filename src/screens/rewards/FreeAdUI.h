#pragma once

#include "economy/rewards/RewardController.h"
#include "economy/rewards/RewardedAdReward.h"
#include "engine/scene/SceneComponent.h"
#include "foundation/dialogs/DialougeManager.h"

/// What the video card shows: the coins that a video pays, and whether one would be paid now.
class FreeAdUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int amount MEMBER _amount NOTIFY changed)
    Q_PROPERTY(bool available MEMBER _available NOTIFY changed)
    /// The reward state has arrived, so that the card can tell whether a video pays; until then it offers to ask again.
    Q_PROPERTY(bool known READ IsKnown NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
public:
    /// Says so when there is no one to ask.
    Q_INVOKABLE void Retry() {
        Rewards()->ReadAgainIfUnsure();
        if (!Rewards()->IsFetching())
            DialougeManager::ShowToastDialog("No internet connection");
    }

signals:
    void changed();

protected:
    void OnStart() override {
        connect(Reward::Events(), &Reward::onRewardedAdRewardAvailable, this, &FreeAdUI::Update);
        connect(Reward::Events(), &Reward::onRewardedAdRewardNotAvailable, this, &FreeAdUI::Update);
        connect(Rewards(), &KelvoPlugins::Rewards::RewardController::onFetchingChanged, this, &FreeAdUI::changed);
        Update();
    }

private:
    using Reward = KelvoPlugins::RewardedAdReward;

    static KelvoPlugins::Rewards::RewardController* Rewards() {
        return KelvoPlugins::Rewards::RewardController::Instance();
    }
    static bool IsKnown() { return Rewards()->IsRewardsAvailable(); }
    static bool IsBusy() { return !IsKnown() && Rewards()->IsFetching(); }

    void Update() {
        _amount = Reward::GetRewardInfo().adRewardAmount;
        _available = Reward::IsRewardedAdRewardAvailable();
        emit changed();
    }

    int _amount = 0;
    bool _available = false;
};
