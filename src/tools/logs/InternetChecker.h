#pragma once

#include "platform/net/Reachability.h"

namespace Logger::Scripts {

/// The connectivity that log records are stamped with.
class InternetChecker {
public:
    static bool CheckInternet() { return Reachability::IsReachable(); }
};

} // namespace Logger::Scripts
