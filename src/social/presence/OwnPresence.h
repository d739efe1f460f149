#pragma once

namespace KelvoPlugins {

/// From now on the presence that the profile service holds is told to all friends. Call after Profile::Init.
void ShareOwnPresenceWithFriends();

} // namespace KelvoPlugins
