#pragma once

// Steps that start a match and play it.

#include "journeys/Steps.h"

#include <QRegularExpression>

enum class Game { Classic = 3, Ludo = 4 };

/// Waits until the seats are shown and no longer covered by the change of scene.
inline void ReachMatch(Phone& phone) {
    phone.UntilTrue("a match is shown", [](const ScreenContents& screen) {
        return screen.scene > 2 && screen.Has("pause") && !screen.Has("transition");
    });
}

/// Confirms a step that loads the game scene again, and waits for the new one.
inline void TapAndReload(Phone& phone, const QString& control) {
    phone.Tap(control);
    phone.Until("transition");
    ReachMatch(phone);
}

/// Taps what the screen invites and a person could reach: a pawn that may move, else a die that waits. Nothing while
/// an alert or a panel covers them. False when nothing was tapped.
inline bool TakeTurnStep(Phone& phone, const ScreenContents& screen) {
    static const QRegularExpression pawnName("^pawn_\\d_\\d$");
    for (const ScreenContents::Item& item : screen.items) {
        if (item.enabled && !item.covered && pawnName.match(item.name).hasMatch())
            return phone.TapIfThere(item.name);
    }
    return screen.CanTap("die") && phone.TapIfThere("die");
}

/// Plays every human seat of this phone by taps until `done` holds. On the virtual clock.
inline void PlayUntil(Phone& phone, const std::function<bool(const ScreenContents&)>& done, double seconds = 7200) {
    constexpr double glance = 0.5;
    for (double played = 0; played < seconds; played += glance) {
        const ScreenContents screen = phone.Look();
        if (done(screen))
            return;
        TakeTurnStep(phone, screen);
        phone.Wait(glance);
    }
    throw std::runtime_error("The match did not get there in time");
}

inline void PlayToResult(Phone& phone) {
    PlayUntil(phone, [](const ScreenContents& screen) { return screen.Has("resultPanel"); });
}

/// From the main menu to the set-up screen of a game against the computer.
inline void OpenComputerSetup(Phone& phone, Game game) {
    const QString logo = game == Game::Ludo ? "ludoLogo" : "classicLogo";
    if (!phone.Has(logo))
        phone.Tap("gameSwitch");
    phone.Until(logo);
    phone.Tap("computerMode");
}

/// From the main menu into a new match against the computer.
inline void StartComputerMatch(Phone& phone, Game game = Game::Ludo, int players = 2, int pawns = 1) {
    OpenComputerSetup(phone, game);
    phone.Tap(QString("players_%1").arg(players));
    phone.Tap(QString("pawns_%1").arg(pawns));
    phone.Tap("play");
    ReachMatch(phone);
}
