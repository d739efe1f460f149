#pragma once

#include "economy/rewards/RewardedAdReward.h"
#include "engine/scene/SceneComponent.h"

/// What the video card shows: the coins that a video pays, and whether one would be paid now.
class FreeAdUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int amount MEMBER _amount NOTIFY changed)
    Q_PROPERTY(bool available MEMBER _available NOTIFY changed)
signals:
    void changed();

protected:
    void OnStart() override {
        connect(Reward::Events(), &Reward::onRewardedAdRewardAvailable, this, &FreeAdUI::Update);
        connect(Reward::Events(), &Reward::onRewardedAdRewardNotAvailable, this, &FreeAdUI::Update);
        Update();
    }

private:
    using Reward = KelvoPlugins::RewardedAdReward;

    void Update() {
        _amount = Reward::GetRewardInfo().adRewardAmount;
        _available = Reward::IsRewardedAdRewardAvailable();
        emit changed();
    }

    int _amount = 0;
    bool _available = false;
};
