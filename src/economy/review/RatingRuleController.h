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

/// Downloads the rating rule whenever the server's addresses arrive, and holds it.
class RatingRuleController : public QObject {
    Q_OBJECT
public:
    RatingRuleController();

    RatingConfig GetRatingRule() const { return _ratingConfig; }
    bool IsRatingRuleFetched() const { return ratingRuleDownloaded; }

signals:
    void onRatingConfigUpdated(const RatingConfig& rule, bool fromServer);

private:
    void FetchAdRuleFromServer();
    void GetRatingRuleFromServer();
    void TakeRule(const HttpResponse& response);

    RatingConfig _ratingConfig;
    bool ratingRuleDownloaded = false;
};

} // namespace InAppReview
