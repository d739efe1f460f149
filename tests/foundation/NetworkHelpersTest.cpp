/*
 * Covers turning a failed HTTP answer into an error object, and announcing when the connection
 * comes or goes. GetErrorObject needs only the response, while the tester compares Reachability
 * with what it last announced.
 */
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/net/RequestError.h"
#include "platform/net/Reachability.h"
#include "support/TestScene.h"

#include <QSignalSpy>

TEST(RequestErrors, TakeTheServersMessageAndStatusOnlyFromAReadableBody) {
    const struct {
        QByteArray body;
        // A blank message falls back to the reason phrase but keeps status 422, as its body is
        // valid JSON. HTML or an empty body gives -1.
        QString message;
        int code;
    } cases[] = {
        {R"({"message":"taken","errors":["name"]})", "taken", 422},
        {R"({"message":""})", "Reason", 422},
        {"<html></html>", "Reason", -1},
        {"", "Reason", -1},
    };
    for (const auto& [body, message, code] : cases) {
        const auto error =
            HttpResponseExtension::GetErrorObject({HttpResponse::Outcome::Answered, 422, "Reason", body});
        ASSERT_TRUE(error);
        EXPECT_EQ(error->GetErrorMessage(), message);
        EXPECT_EQ(error->GetErrorCode(), code);
    }
    EXPECT_FALSE(HttpResponseExtension::GetErrorObject({HttpResponse::Outcome::Answered, 200}));
}

TEST(Connectivity, EachChangeIsAnnouncedOnceWhoeverNoticesIt) {
    Reachability::SetOverride(true);
    const QSignalSpy found(InternetConnectionTester::Events(), &InternetConnectionTester::onInternetAvailable);
    const QSignalSpy lost(InternetConnectionTester::Events(), &InternetConnectionTester::onInternetNotAvailable);
    Advance(3);
    EXPECT_EQ(found.size(), 1);

    Reachability::SetOverride(false);
    // The direct query notices the loss first; the checks in the next three seconds must not
    // announce it again.
    EXPECT_FALSE(InternetConnectionTester::IsInternetConnectionAvailable());
    Advance(3);
    EXPECT_EQ(lost.size(), 1);

    Reachability::SetOverride(true);
    // Nobody asks this time, so the tester's own check has to notice the change within 1.1
    // seconds.
    Advance(1.1);
    EXPECT_EQ(found.size(), 2);
}
