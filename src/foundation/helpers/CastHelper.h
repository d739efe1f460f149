#pragma once

#include "platform/json/Json.h"

namespace KelvoPlugins::Utility {

/// Turns one record into another by copying the members that have the same name.
template <class T1, class T2>
class CastHelper {
public:
    static T2 ToSecondClass(const T1& from) { return Json::Read<T2>(Json::Write(from)).value_or(T2{}); }
};

} // namespace KelvoPlugins::Utility
