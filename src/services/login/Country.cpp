#include "services/login/Country.h"

#include "foundation/storage/LocalData.h"
#include "services/config/Links.h"
#include "services/rest/Rest.h"

#include <algorithm>

namespace KelvoPlugins::Utility {
namespace {

constexpr auto Key_Country = "playerCountry";
/// Room for a code and the blanks around it; anything longer is some other page.
constexpr qsizetype longestReply = 16;

/// Two or three letters, as country codes are. A portal's page or a server's error is none.
bool IsCountryCode(const QString& text) {
    return text.size() >= 2 && text.size() <= 3 &&
           std::ranges::all_of(text, [](QChar letter) { return letter >= 'a' && letter <= 'z'; });
}

/// The code in a reply, or nothing.
QString CountryOf(const HttpResponse& response) {
    if (!response.IsSuccess() || response.body.size() > longestReply)
        return {};
    const QString country = response.Text().trimmed().toLower();
    return IsCountryCode(country) ? country : QString();
}

} // namespace

void Country::GetCountry(Callback<QString> onFetched) {
    const QString known = LocalData::GetString(Key_Country);
    if (IsCountryCode(known)) {
        onFetched(known);
        return;
    }
    // What an earlier version kept of a bad reply would go with every login, and be refused with it.
    if (!known.isEmpty())
        LocalData::DeleteData(Key_Country);
    Rest::Send({.url = Links::request_country_name}, [onFetched](const HttpResponse& response) {
        const QString country = CountryOf(response);
        if (!country.isEmpty())
            LocalData::SaveString(Key_Country, country);
        onFetched(country);
    });
}

} // namespace KelvoPlugins::Utility
