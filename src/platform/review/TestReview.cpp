/*
 * Plays the store's review flow in two steps: a request hands out a numbered ticket, and a launch
 * with the latest ticket opens the dialog. The launch's future stays in _launch until Close
 * resolves it, and its presence is what makes the dialog open.
 */
#include "platform/review/TestReview.h"

#include "engine/core/SharedWithQml.h"
#include "platform/net/Reachability.h"

namespace {

template <class T>
Future<T> InNextFrame(const QObject* owner, T result) {
    const Future<T> future;
    Clock::After(0, {owner, [future, result] { future.Resolve(result); }}, TimeBase::Real);
    return future;
}

} // namespace

IStoreReview& IStoreReview::Instance() {
    return *TestReview::Instance();
}

TestReview* TestReview::Instance() {
    static TestReview instance;
    return &instance;
}

TestReview* TestReview::create(QQmlEngine*, QJSEngine*) {
    return SharedWithQml(Instance());
}

Future<std::optional<ReviewInfo>> TestReview::RequestReviewFlow() {
    return InNextFrame(this, Reachability::IsReachable() ? std::optional(ReviewInfo{++_lastTicket}) : std::nullopt);
}

Future<bool> TestReview::LaunchReviewFlow(ReviewInfo info) {
    // After two requests gave tickets 1 and 2, a launch with 1 ends with false.
    if (IsOpen() || info.ticket != _lastTicket || !Reachability::IsReachable())
        return InNextFrame(this, false);
    const Future<bool> launch = _launch.emplace();
    emit changed();
    return launch;
}

void TestReview::Close() {
    // _launch is emptied first, so whoever hears of the end already finds the dialog closed.
    if (const auto launch = std::exchange(_launch, std::nullopt)) {
        emit changed();
        launch->Resolve(true);
    }
}
