#pragma once

#include <QObject>

/// The moments at which a promotional popup may appear.
class PopupEvents : public QObject {
    Q_OBJECT
public:
    static PopupEvents* Events() {
        static PopupEvents events;
        return &events;
    }

signals:
    void OnShopPressed();
    void OnAdRewardCollected();
    void OnDailyRewardCollected();
    /// The player is back in the main menu after a game.
    void OnMainMenuOpened();
};
