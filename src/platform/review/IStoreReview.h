#pragma once

#include "engine/time/Future.h"

#include <optional>

/// The store's permission to show its review dialog once.
struct ReviewInfo {
    int ticket = 0;
};

/// The store's in-app review flow.
class IStoreReview {
public:
    /// The service of this platform.
    static IStoreReview& Instance();

    /// Nothing after a failure.
    virtual Future<std::optional<ReviewInfo>> RequestReviewFlow() = 0;
    /// Ends when the dialog has gone, with false after a failure. It does not tell whether the player gave a rating.
    virtual Future<bool> LaunchReviewFlow(ReviewInfo info) = 0;

protected:
    ~IStoreReview() = default;
};
