#pragma once

#include <QList>

namespace DiceManupulator {

enum class Gap { positive, negative, neutral };
enum class Rank { good, bad, neutral };
enum class RecentDice { good, bad, neutral };
/// The numbers are the codes that the inference averages.
enum class DiceOutCome { bad = 1, neutral = 2, good = 3 };

struct GapRankRulebase {
    Gap gap;
    Rank rank;
    DiceOutCome outcome;
};

struct RecentDiceRuleBase {
    Gap gap;
    RecentDice recentDice;
    DiceOutCome diceOutCome;
};

/// How far a seat's lead over the average, in points of progress, counts as positive, negative or neutral.
struct GapMemberShip {
    float badGapLimiter = -40;
    float goodGapLimiter = 40;
    float neutralGapLowerLimit = -20;
    float neutralGapUpperLimit = 20;

    float findMemberShip(float x, Gap set) const;
    float GapBadMemberShip(float x) const;
    float GapGoodMemberShip(float x) const;
    float GapNeutralMemberShip(float x) const;
};

/// The same for the rank input, on a scale of 0 to 10.
struct RankingMemberShip {
    float badRankLimiter = 5;
    float goodRankLowerLimit = 5;
    float goodRankUpperLimit = 10;
    float neutralRankLowerLimit = 3;
    float neutralRankUpperLimit = 7;
    float neutralRankMiddleLimit = 5;

    float findMemberShip(float x, Rank set) const;
    float RankBadMemberShip(float x) const;
    float RankGoodMemberShip(float x) const;
    float RankNeutralMemberShip(float x) const;
};

/// The same for the number of good rolls among a seat's last ten.
struct RecentDiceOutcomeMemberShip {
    float badRecentDiceLimiter = 3;
    float goodRecentDiceLowerLimit = 4;
    float goodRecentDiceUpperLimit = 8;
    float neutralRecentDiceLowerLimit = 0;
    float neutralRecentDiceUpperLimit = 6;
    float neutralRecentDiceMiddleLimit = 3;

    float findMemberShip(float x, RecentDice set) const;
    float RecentBadMemberShip(float x) const;
    float RecentGoodMemberShip(float x) const;
    float RecentNeutralMemberShip(float x) const;
};

/// The limits and rules of the inference.
struct FuzzySystemDatas {
    GapMemberShip gapMemberShip;
    RankingMemberShip rankingMemberShip;
    RecentDiceOutcomeMemberShip recentDiceMemberShip;
    QList<GapRankRulebase> gapRankRuleBase;
    QList<RecentDiceRuleBase> recentDiceRuleBase;

    /// Holds back a seat that leads or has been lucky, and helps one that trails or has not.
    static FuzzySystemDatas BuiltIn();
};

} // namespace DiceManupulator

/// Rates how good a Ludo seat's next roll should be.
struct FuzzyInference {
    DiceManupulator::FuzzySystemDatas fuzzySystemDatas = DiceManupulator::FuzzySystemDatas::BuiltIn();

    /// From 1 (bad) to 3 (good); not a number when no rule fires.
    float FindOutcome(float gapInput, float rankInput, float timeDiffernceInput, float diceOutcomesInput) const {
        return InferenceEngine(gapInput, rankInput, timeDiffernceInput, diceOutcomesInput);
    }
    /// The time input is not weighed.
    float InferenceEngine(float gapInput, float rankInput, float timeDiffernceInput, float diceOutcomesInput) const;
};
