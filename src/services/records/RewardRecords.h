#pragma once

#include "services/records/InventoryRecords.h"

// Every `next` is a date-time text: the time from which the next reward can be claimed.
namespace KelvoPlugins::Models {

struct DailyRewardClaimStreakDto {
    /// The day, counted from 1, of the next daily reward.
    int streak = 0;
    QString next;
    JSON_RECORD(streak, next)
};

struct SpinRewardDto {
    int today = 0;
    QString next;
    JSON_RECORD(today, next)
};

struct AdsRewardDto {
    /// Rewarded-ad rewards claimed today.
    int today = 0;
    QString next;
    JSON_RECORD(today, next)
};

struct FreeRewardDateTimeDto {
    QString today;
    QString next;
    JSON_RECORD(today, next)
};

/// Where the player stands with each kind of reward.
struct RewardResponseDto {
    DailyRewardClaimStreakDto daily;
    SpinRewardDto spin;
    AdsRewardDto ad;
    FreeRewardDateTimeDto free;
    JSON_RECORD(daily, spin, ad, free)
};

/// The reply to a claim, with the new state of that kind of reward.
template <class State>
struct ClaimResponse {
    QString message;
    State data;
    JSON_RECORD(message, data)
};

using DailyRewardClaimResponse = ClaimResponse<DailyRewardClaimStreakDto>;
using RewardAdsViewClaimedResponse = ClaimResponse<AdsRewardDto>;
using FreeRewardClaimResponse = ClaimResponse<FreeRewardDateTimeDto>;

/// An amount of one item.
struct RewardDto {
    int amount = 0;
    InventoryDto inventory_item;
    JSON_RECORD(amount, inventory_item)
};

/// One day of the daily board.
struct DailyRewardDto {
    /// Counted from 1.
    int day = 0;
    QString detail;
    ImageDto image;
    std::vector<RewardDto> rewards;
    /// Worked out on the device from the streak.
    bool reward_claimed = false;
    JSON_RECORD(day, detail, image, rewards, reward_claimed)
};

struct RewardsWithImageDto {
    ImageDto image;
    std::vector<RewardDto> rewards;
    JSON_RECORD(image, rewards)
};

struct AchievementDto : RewardsWithImageDto {
    QString title;
    JSON_DERIVED_RECORD(RewardsWithImageDto, title)
};

struct InformativeRewardDto : RewardsWithImageDto {};

/// What one rewarded ad pays.
struct RewardedAdRewardAmount {
    QString adRewardItem;
    int adRewardAmount = 0;
};

} // namespace KelvoPlugins::Models
