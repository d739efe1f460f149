/*
 * Looks up parts of the menu scene on first use and keeps them for later calls. The getters go
 * through Find, which fills a cache, and the two panels are reached from the items of their button
 * groups. SearchObjects warms the cache at start, while the saved-game checker is left until it is
 * asked for.
 */
#pragma once

#include "board/saves/PreviousGameFileChecker.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/scenes/TransitionUI.h"
#include "screens/menu/ModeButtonsManager.h"

/// Finds, for the other screens, the parts of the main menu that they need. Each is null when the scene lacks it.
class MainMenuReferenceManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Null outside the main menu.
    static MainMenuReferenceManager* instance() { return _instance; }

    MainGroupButtonsManager* MainGroupManager() { return Find(_mainGroupButtonsManager); }
    AdventureGroupButtonsManager* AdvGroupButtonsManager() { return Find(_advGroupButtonsManager); }
    TransitionUI* Transition() { return Find(transition); }
    PreviousGameFileChecker* PreviousSaveFileChecker() { return Find(previousGameChecker); }

    /// The panels that hold the two groups of buttons.
    TweenPanelAnimator* MainGroup() { return PanelOf(MainGroupManager()); }
    TweenPanelAnimator* AdventureGroup() { return PanelOf(AdvGroupButtonsManager()); }

    void SearchObjects() {
        Log::Info("MENUUUUUU");
        MainGroupManager();
        AdvGroupButtonsManager();
        Transition();
    }

    // Puts the given manager straight into the cache, so that MainGroupManager returns it without
    // a search.
    void OnSceneLoaded(MainGroupButtonsManager* manager) {
        Log::Info("LOAAOAOAOOAOAOAOAOAOAOAOOAOAOA");
        _mainGroupButtonsManager = manager;
    }

protected:
    void OnCreate() override {
        // The first one created wins. As a QPointer, _instance turns null when that object is
        // destroyed, and the next one created can take its place.
        if (!_instance)
            _instance = this;
    }

    void OnStart() override { SearchObjects(); }

private:
    template <class T>
    static T* Find(QPointer<T>& cache) {
        // A QPointer is null before the first search and again once its object is destroyed, so a
        // part that has gone is looked up anew. A miss is not remembered: the next call repeats
        // the search.
        if (!cache)
            cache = FindComponent<T>(Inactive::Include);
        return cache;
    }

    static TweenPanelAnimator* PanelOf(const SceneComponent* buttons) {
        return buttons ? GetComponent<TweenPanelAnimator>(buttons->Item()) : nullptr;
    }

    static inline QPointer<MainMenuReferenceManager> _instance;

    QPointer<MainGroupButtonsManager> _mainGroupButtonsManager;
    QPointer<AdventureGroupButtonsManager> _advGroupButtonsManager;
    QPointer<TransitionUI> transition;
    QPointer<PreviousGameFileChecker> previousGameChecker;
};
