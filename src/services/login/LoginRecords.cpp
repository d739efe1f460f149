/*
 * Names account types and checks login replies for completeness.
 */
#include "services/login/LoginRecords.h"

namespace KelvoPlugins {

QString ToString(AccountType type) {
    // The order must follow AccountType, as fb is 4; an unlisted 9 yields "9".
    static const QStringList names = {"none", "offline", "token", "device", "fb", "google", "apple"};
    const int number = static_cast<int>(type);
    return names.value(number, QString::number(number));
}

bool DataWithAccessToken::IsComplete() const {
    return !access_token.token.isEmpty() && !refresh_token.token.isEmpty() && user_profile &&
           !user_profile->id.isEmpty();
}

} // namespace KelvoPlugins
