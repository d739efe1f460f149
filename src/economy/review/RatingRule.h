#pragma once

#include "platform/json/Json.h"

#include <QObject>

struct HttpResponse;

/// Whether, and after how many wins, the player is asked for a rating.
struct RatingConfig {
    /// A new version counts the wins afresh and may ask once more.
    int version = 1;
    int minWin = 1;
    bool shouldShow = false;
    JSON_RECORD(version, minWin, shouldShow)
};

namespace InAppReview {

/// Downloads and holds the rating rule. Until it arrives, nobody is asked.
class RatingRule : public QObject {
    Q_OBJECT
public:
    static RatingRule* Events();
    static void Init();

    static RatingConfig GetRatingRule() { return Events()->_ratingConfig; }
    static bool IsRatingRuleFetched() { return Events()->ratingRuleDownloaded; }

signals:
    void onRatingRuleUpdated(const RatingConfig& rule, bool fromServer);

private:
    void GetRatingRuleFromServer();
    void TakeRule(const HttpResponse& response);

    RatingConfig _ratingConfig;
    bool ratingRuleDownloaded = false;
    bool _isInitialized = false;
};

} // namespace InAppReview
