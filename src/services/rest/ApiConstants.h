#pragma once

#include <QString>

namespace KelvoPlugins::Values {

namespace ApiConstants {
inline const QString Authorization = "Authorization";
inline const QString Bearer = "Bearer ";
inline const QString Inventory_Item_Identifier = "inventory_item_identifier";
} // namespace ApiConstants

/// The form and query keys that the API clients share.
namespace Fields {
inline const QString country = "country";
inline const QString deviceId = "device_id";
inline const QString token = "token";
inline const QString refresh_token = "refresh_token";
inline const QString name = "name";
inline const QString ids = "ids";
inline const QString avatar = "avatar";
inline const QString fields = "fields";
inline const QString email = "email";
} // namespace Fields

} // namespace KelvoPlugins::Values

namespace KelvoPlugins {
namespace ApiConstants = Values::ApiConstants;
namespace Fields = Values::Fields;
} // namespace KelvoPlugins
