#pragma once

#include "foundation/objects/Singleton.h"
#include "platform/review/IStoreReview.h"

namespace InAppReview {

/// Counts wins and asks for a store rating, once per version of the rating rule.
///
/// After a win that counts: `AddGameWonToPrefs`, then `InitializeReviewManager` if `IsGameWonStreakCompleted`, and
/// `AskForReview` when the result has been on show for a moment.
class InAppReviewManager : public Singleton<InAppReviewManager> {
    Q_OBJECT
    QML_ELEMENT
public:
    // The rule's version follows each of these keys.
    static constexpr const char* SHOWN_REVIEW = "SHOWN_REVIEW";
    static constexpr const char* GAME_WON = "GAME_WON";

    bool IsReviewAlreadyShown() const;
    void AddGameWonToPrefs();
    /// Losses in between do not matter.
    bool IsGameWonStreakCompleted() const;

    /// Asks the store for permission.
    void InitializeReviewManager();
    /// Shows the store's dialog if the permission has arrived.
    void AskForReview();

private:
    void HandleFlowEnded(bool succeeded);

    std::optional<ReviewInfo> _reviewInfo;
};

} // namespace InAppReview
