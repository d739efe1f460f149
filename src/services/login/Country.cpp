#include "services/login/Country.h"

#include "foundation/storage/LocalData.h"
#include "services/config/Links.h"
#include "services/rest/Rest.h"

namespace KelvoPlugins::Utility {
namespace {

constexpr auto Key_Country = "playerCountry";

} // namespace

void Country::GetCountry(Callback<QString> onFetched) {
    if (const QString known = LocalData::GetString(Key_Country); !known.isEmpty()) {
        onFetched(known);
        return;
    }
    Rest::Send({.url = Links::request_country_name}, [onFetched](const HttpResponse& response) {
        const QString country = response.IsSuccess() ? response.Text().trimmed().toLower() : QString();
        if (!country.isEmpty())
            LocalData::SaveString(Key_Country, country);
        onFetched(country);
    });
}

} // namespace KelvoPlugins::Utility
