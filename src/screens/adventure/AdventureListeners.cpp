/*
 * Runs one opening sequence for several ways to play. Each subclass passes the base a button
 * signal, a preset method and whether saves matter, and adds no behaviour of its own; the base
 * connects the signal on start and does the rest in Execute.
 */
#include "screens/adventure/AdventureListeners.h"

#include "screens/menu/MainMenuReferenceManager.h"
#include "screens/menu/UIManager.h"
#include "screens/menu/WindowsManager.h"

void AdventureListener::OnStart() {
    connect(MainMenuReferenceManager::instance()->AdvGroupButtonsManager(), _button, this, &AdventureListener::Execute);
}

void AdventureListener::Execute() {
    auto* menu = MainMenuReferenceManager::instance();
    _panel->Open();
    menu->AdventureGroup()->Close();
    UIManager::instance()->DisableUtilityCanvas();

    if (_characterSelection)
        _characterSelection->LoadCharacterFromSave();
    // Calls the stored member pointer on the UIManager. It has to come before the signal below,
    // whose listeners count on the preset being made.
    std::invoke(_preset, UIManager::instance());
    emit opened();
    // Saves::None skips the check for an earlier save, as does a menu without a checker.
    if (auto* checker = menu->PreviousSaveFileChecker(); checker && _saves == Saves::Offered)
        checker->CheckSaveFile();
}

void AdventureListener::HandlePanelClose() {
    _panel->Close();
    MainMenuReferenceManager::instance()->AdventureGroup()->Open();
    WindowsManager::instance()->EnableUtilityCanvas();
    UIManager::instance()->AnimateUtilityBars();
}

ListenerAdventureComputer::ListenerAdventureComputer()
    : AdventureListener(&ModeButtonsManager::computerPressed, &UIManager::OnAdventureVsCompPressed, Saves::Offered) {}

ListenerAdventureLocal::ListenerAdventureLocal()
    : AdventureListener(&ModeButtonsManager::localPressed, &UIManager::OnAdventureLocalPressed, Saves::Offered) {}

ListenerAdventureOnline::ListenerAdventureOnline()
    : AdventureListener(&ModeButtonsManager::onlinePressed, &UIManager::OnAdventureOnlinePressed, Saves::None) {}

// Shares the online preset; only the button differs.
ListenerAdventurePrivate::ListenerAdventurePrivate()
    : AdventureListener(&ModeButtonsManager::friendsPressed, &UIManager::OnAdventureOnlinePressed, Saves::None) {}
