/*
 * Implements ILinkService on the app's own server. LongLink only builds an address around the deep
 * link, while Shorten posts the deep link and hands on the short one from the reply. Unwrap asks
 * the server about short links and takes any other link apart locally.
 */
#include "engine/time/Clock.h"
#include "platform/Platform.h"
#include "platform/json/Json.h"
#include "platform/links/ILinkService.h"
#include "platform/net/Http.h"

#include <QUrlQuery>

namespace {

struct LinkReply {
    QString link;
    QString shortLink;
    JSON_RECORD(link, shortLink)
};

// An error status or an unreadable body gives a record with empty fields, so callers need only
// test the field they want.
LinkReply Read(const HttpResponse& response) {
    return response.IsSuccess() ? Json::Read<LinkReply>(response.Text()).value_or(LinkReply{}) : LinkReply{};
}

/// Stands in for the link service, with the server's shortener.
class TestLinkService : public ILinkService {
public:
    QString LongLink(const QString& deepLink) const override {
        return Url::WithQuery(Platform::ServerUrl("l"), {{"link", deepLink}});
    }

    void Shorten(const QString& deepLink, Callback<QString> onShortLink, Callback<QString> onError) override {
        const auto answer = [onShortLink, onError](const HttpResponse& response) {
            if (const QString link = Read(response).shortLink; Url::IsWeb(link))
                onShortLink(link);
            else
                onError(response.reason);
        };
        Http::Send({.method = HttpMethod::Post, .url = Platform::ServerUrl("links"), .form = {{"link", deepLink}}},
                   {&_receiver, answer});
    }

    void Unwrap(const QString& link, Callback<QString> onDeepLink, Callback<QString> onError) override {
        // Only short links have a path below "l/". A long link continues with "?link=" right after
        // the "l", so it is read locally further down.
        if (Platform::HasServer() && link.startsWith(Platform::ServerUrl("l/"))) {
            const auto answer = [onDeepLink, onError](const HttpResponse& response) {
                // The reason can be empty even when the server answered, as HTTP/2 has no reason
                // text.
                if (const QString deepLink = Read(response).link; !deepLink.isEmpty())
                    onDeepLink(deepLink);
                else
                    onError(response.reason.isEmpty() ? QStringLiteral("Unknown link") : response.reason);
            };
            Http::Get(link, {&_receiver, answer});
            return;
        }
        // Full decoding undoes the escaping of the query, so "%26" becomes "&" again. A link
        // without this field gives an empty text and is passed on as it is.
        const QString wrapped = QUrlQuery(QUrl(link)).queryItemValue("link", QUrl::FullyDecoded);
        Clock::After(0, {&_receiver, [=] { onDeepLink(wrapped.isEmpty() ? link : wrapped); }}, TimeBase::Real);
    }

private:
    QObject _receiver;
};

} // namespace

std::unique_ptr<ILinkService> ILinkService::Create() {
    return std::make_unique<TestLinkService>();
}
