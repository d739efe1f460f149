/*
 * Rates a coming roll by fuzzy logic. Membership functions turn the lead, the rank and the number
 * of recent good rolls into degrees of truth. InferenceEngine runs these through two rule tables,
 * each pairing the gap with one other input, and returns the average of the outcome codes weighted
 * by how strongly each rule fires. It changes no state, so equal inputs give equal results while
 * the limits and rules stay the same.
 */
#include "dice/choosers/ludo/FuzzyInference.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

namespace {

/// 0 up to `zeroAt` and 1 from `oneAt` on, in whichever direction they lie.
float Ramp(float x, float zeroAt, float oneAt) {
    // The limits must differ, or this divides by zero. They may run downwards: Ramp(-10, 0, -40)
    // is 0.25.
    return std::clamp((x - zeroAt) / (oneAt - zeroAt), 0.f, 1.f);
}

float Triangle(float x, float lower, float peak, float upper) {
    // Picks the slope on the side of the peak where x lies; for x = 10 on (-20, 0, 20) that is
    // Ramp(10, 20, 0) = 0.5.
    return Ramp(x, x <= peak ? lower : upper, peak);
}

/// 1 at 0, and 0 from `limiter` on.
float FallingTo(float x, float limiter) {
    // An x below 0 gives more than 1; the minimum taken in InferenceEngine brings it back, since a
    // gap membership is at most 1.
    return std::max((limiter - x) / limiter, 0.f);
}

// The switches below return for each named set, so this is reached only by a number cast to the
// enum.
float WrongSet(const QString& message) {
    Log::Info(message);
    return -1;
}

} // namespace

namespace DiceManupulator {

float GapMemberShip::findMemberShip(float x, Gap set) const {
    switch (set) {
    case Gap::positive:
        return GapGoodMemberShip(x);
    case Gap::negative:
        return GapBadMemberShip(x);
    case Gap::neutral:
        return GapNeutralMemberShip(x);
    }
    return WrongSet("Gap input is wrong");
}

float GapMemberShip::GapBadMemberShip(float x) const {
    return Ramp(x, 0, badGapLimiter);
}

float GapMemberShip::GapGoodMemberShip(float x) const {
    return Ramp(x, 0, goodGapLimiter);
}

float GapMemberShip::GapNeutralMemberShip(float x) const {
    return Triangle(x, neutralGapLowerLimit, 0, neutralGapUpperLimit);
}

float RankingMemberShip::findMemberShip(float x, Rank set) const {
    switch (set) {
    case Rank::good:
        return RankGoodMemberShip(x);
    case Rank::bad:
        return RankBadMemberShip(x);
    case Rank::neutral:
        return RankNeutralMemberShip(x);
    }
    return WrongSet("rank input is wrong");
}

float RankingMemberShip::RankBadMemberShip(float x) const {
    return FallingTo(x, badRankLimiter);
}

float RankingMemberShip::RankGoodMemberShip(float x) const {
    return Ramp(x, goodRankLowerLimit, goodRankUpperLimit);
}

float RankingMemberShip::RankNeutralMemberShip(float x) const {
    return Triangle(x, neutralRankLowerLimit, neutralRankMiddleLimit, neutralRankUpperLimit);
}

float RecentDiceOutcomeMemberShip::findMemberShip(float x, RecentDice set) const {
    switch (set) {
    case RecentDice::good:
        return RecentGoodMemberShip(x);
    case RecentDice::bad:
        return RecentBadMemberShip(x);
    case RecentDice::neutral:
        return RecentNeutralMemberShip(x);
    }
    return WrongSet("recent dice input is wrong");
}

float RecentDiceOutcomeMemberShip::RecentBadMemberShip(float x) const {
    return FallingTo(x, badRecentDiceLimiter);
}

float RecentDiceOutcomeMemberShip::RecentGoodMemberShip(float x) const {
    return Ramp(x, goodRecentDiceLowerLimit, goodRecentDiceUpperLimit);
}

float RecentDiceOutcomeMemberShip::RecentNeutralMemberShip(float x) const {
    return Triangle(x, neutralRecentDiceLowerLimit, neutralRecentDiceMiddleLimit, neutralRecentDiceUpperLimit);
}

FuzzySystemDatas FuzzySystemDatas::BuiltIn() {
    using enum DiceOutCome;
    FuzzySystemDatas datas;
    // Both tables list each of their nine pairs once. As the built-in sets leave no finite gap or
    // rank without some membership, at least one rule fires.
    datas.gapRankRuleBase = {
        {Gap::positive, Rank::good, bad},       {Gap::positive, Rank::neutral, neutral},
        {Gap::positive, Rank::bad, neutral},    {Gap::neutral, Rank::good, bad},
        {Gap::neutral, Rank::neutral, neutral}, {Gap::neutral, Rank::bad, good},
        {Gap::negative, Rank::good, neutral},   {Gap::negative, Rank::neutral, good},
        {Gap::negative, Rank::bad, good},
    };
    datas.recentDiceRuleBase = {
        {Gap::positive, RecentDice::good, bad},       {Gap::positive, RecentDice::neutral, bad},
        {Gap::positive, RecentDice::bad, neutral},    {Gap::neutral, RecentDice::good, bad},
        {Gap::neutral, RecentDice::neutral, neutral}, {Gap::neutral, RecentDice::bad, good},
        {Gap::negative, RecentDice::good, neutral},   {Gap::negative, RecentDice::neutral, good},
        {Gap::negative, RecentDice::bad, good},
    };
    return datas;
}

} // namespace DiceManupulator

float FuzzyInference::InferenceEngine(float gapInput, float rankInput, float /*timeDiffernceInput*/,
                                      float diceOutcomesInput) const {
    using namespace DiceManupulator;
    const FuzzySystemDatas& datas = fuzzySystemDatas;
    float sum = 0;
    float total = 0;
    const auto fire = [&](Gap gap, float otherMembership, DiceOutCome outcome) {
        // Both conditions of a rule must hold, so the weaker one sets its weight.
        const float weight = std::min(datas.gapMemberShip.findMemberShip(gapInput, gap), otherMembership);
        sum += weight;
        total += weight * static_cast<float>(outcome);
    };
    for (const auto& rule : datas.gapRankRuleBase)
        fire(rule.gap, datas.rankingMemberShip.findMemberShip(rankInput, rule.rank), rule.outcome);
    for (const auto& rule : datas.recentDiceRuleBase)
        fire(rule.gap, datas.recentDiceMemberShip.findMemberShip(diceOutcomesInput, rule.recentDice), rule.diceOutCome);

    if (sum == 0) {
        Log::Info("Denominator is 0 tweak input parameters");
        return std::numeric_limits<float>::quiet_NaN();
    }
    // For a gap of 10, a rank of 5 and 4 good rolls, the rank rules add weights of 0.25 and 0.5
    // for neutral, and the dice rules 0.25 for bad and 0.5 for neutral: 2.75 / 1.5 is about 1.83.
    return total / sum;
}
