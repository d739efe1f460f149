#pragma once

#include "screens/menu/UIManager.h"

/// Puts the menu's gem operations on the test tools. They act only while the main menu is loaded.
class DeveloperGems : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Read when the tools open, which makes this object anew each time.
    Q_PROPERTY(bool available READ Available CONSTANT)
public:
    using QObject::QObject;

    bool Available() const { return UIManager::instance() != nullptr; }
    Q_INVOKABLE void AddGems() const {
        if (UIManager* menu = UIManager::instance())
            menu->AddGems();
    }
    Q_INVOKABLE void ResetGems() const {
        if (UIManager* menu = UIManager::instance())
            menu->ResetGems();
    }
};
