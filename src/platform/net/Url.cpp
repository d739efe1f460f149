/*
 * Percent-encodes names and values into query strings and tells web addresses from others.
 */
#include "platform/net/Url.h"

#include <QStringList>
#include <QUrl>

QString Url::Encode(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString Url::EncodeFields(const HttpFields& fields) {
    QStringList pairs;
    for (const auto& [name, value] : fields)
        pairs << Encode(name) + '=' + Encode(value);
    return pairs.join('&');
}

QString Url::WithQuery(const QString& url, const HttpFields& fields) {
    if (fields.empty())
        return url;
    // The join depends on a query being there already: "page" with a = "b c" becomes
    // "page?a=b%20c", and "page?x=1" becomes "page?x=1&a=b%20c".
    return url + (url.contains('?') ? '&' : '?') + EncodeFields(fields);
}

bool Url::IsWeb(const QString& url) {
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}
