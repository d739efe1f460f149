#pragma once

#include "platform/Platform.h"

/// The web pages that the settings link to; empty without a server.
namespace SettingsConstants {

inline QString SendFeedbackURL() {
    return Platform::ServerUrl("feedback");
}
inline QString KelvoGames() {
    return Platform::ServerUrl("about");
}
inline QString PrivacyPolicy() {
    return Platform::ServerUrl("privacy");
}
inline QString MoreGames() {
    return Platform::ServerUrl("games");
}

} // namespace SettingsConstants
