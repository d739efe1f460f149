#pragma once

// Steps that many journeys share.

#include "support/Phone.h"

/// Waits until the main menu has loaded and is no longer covered by the change of scene.
inline void ReachMenu(Phone& phone) {
    phone.UntilTrue("the main menu is shown",
                    [](const ScreenContents& screen) { return screen.scene == 2 && !screen.Has("transition"); });
}

/// From a first start to the main menu.
inline void LogInAsGuest(Phone& phone) {
    phone.Tap("guestLogin");
    ReachMenu(phone);
}
