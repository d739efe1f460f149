#pragma once

// Steps that many journeys share.

#include "support/Phone.h"

/// Waits until the main menu has loaded and is no longer covered by the change of scene.
inline void ReachMenu(Phone& phone) {
    phone.UntilTrue("the main menu is shown",
                    [](const ScreenContents& screen) { return screen.scene == 2 && !screen.Has("transition"); });
    if (phone.Options().server.isEmpty())
        return;
    // A new account is shown its starting coins this long after the menu has loaded.
    phone.Wait(1.5);
    if (phone.Has("rewardPopup")) {
        phone.Tap("rewardCollect");
        phone.UntilGone("rewardPopup");
    }
}

/// From a first start to the main menu.
inline void LogInAsGuest(Phone& phone) {
    phone.Tap("guestLogin");
    ReachMenu(phone);
}

/// The texts of the toasts shown until the condition holds, each once; a late answer may take half a minute to settle.
inline QStringList ToastsUntil(Phone& phone, const QString& what,
                               const std::function<bool(const ScreenContents&)>& condition) {
    QStringList toasts;
    phone.UntilTrue(
        what,
        [&](const ScreenContents& screen) {
            if (const QString toast = screen.Text("toast"); !toast.isEmpty() && !toasts.contains(toast))
                toasts << toast;
            return condition(screen);
        },
        40);
    return toasts;
}

/// Those of the controls that the toast's card lies over.
inline QStringList ControlsUnderTheToast(const ScreenContents& screen, const QStringList& controls) {
    QStringList covered;
    const ScreenContents::Item* toast = screen.Find("toastCard");
    if (!toast)
        return covered;
    const QRect card = toast->bounds;
    for (const QString& name : controls) {
        if (const ScreenContents::Item* control = screen.Find(name); control && control->bounds.intersects(card))
            covered.append(name);
    }
    return covered;
}
