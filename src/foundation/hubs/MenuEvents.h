#pragma once

#include "foundation/match/MatchEnums.h"

#include <QObject>

enum class EThemeType { None = -1, light, dark };

/// What the main menu announces to whatever dresses to match it.
class MenuEvents : public QObject {
    Q_OBJECT
public:
    static MenuEvents* Events() {
        static MenuEvents events;
        return &events;
    }

signals:
    /// The player has picked another game in the classic window.
    void OnGameModeSwitched(EGameName gameName);
    /// The theme of the footer tab that has just been opened.
    void OnSetDarkTheme(EThemeType theme);
};
