#pragma once

#include "support/Phone.h"

#include <QRegularExpression>

/// Taps its way back to the menu's home page (or the login screen before there is an account) as a person would: by
/// the controls that lead away from a screen, trying the least tried first. Returns the names on the screen where it
/// got stuck, or nothing once it is home. Notes what it taps in `taps`.
inline QString FindTheWayBack(Phone& phone, QStringList& taps) {
    static const QRegularExpression wayOut(
        "(Close|close|Back|back|Cancel|cancel|Home|home|No|Ok|Collect|Done|Later|"
        "Skip|skip|exitYes|exitMatch|pause|Yes|exit|discardGame|classicWindowButton)[A-Za-z_0-9]*$");
    const auto isHome = [&] {
        const ScreenContents screen = phone.Look();
        const QString home = screen.scene == 1 ? "guestLogin" : screen.scene == 2 ? "gameSwitch" : "";
        return !home.isEmpty() && phone.Try("ready " + home + " 1")["ok"];
    };
    QMap<QString, int> tried;
    for (int step = 0; step < 40; ++step) {
        if (isHome())
            return {};
        const ScreenContents screen = phone.Look();
        QString choice;
        for (auto item = screen.items.rbegin(); item != screen.items.rend(); ++item) {
            if (item->enabled && wayOut.match(item->name).hasMatch() &&
                (choice.isEmpty() || tried[item->name] < tried[choice]) &&
                phone.Try("ready " + item->name + " 0.5")["ok"])
                choice = item->name;
        }
        if (!choice.isEmpty()) {
            ++tried[choice];
            taps.append("tap " + choice);
            phone.Try("tap " + choice);
        }
        phone.Try(choice.isEmpty() ? "wait 3" : "wait 1");
    }
    QStringList names;
    for (const ScreenContents::Item& item : phone.Look().items)
        names.append(item.name);
    return names.join(", ");
}
