/*
 * Keeps two indices, the ticked choice and the saved one. Tapping changes only the first, saving
 * copies it to the second, applies it and stores it, and cancelling copies the saved one back.
 */
#pragma once

#include "foundation/localisation/LocalizationManager.h"
#include "platform/storage/Preferences.h"

/// The language picker: a choice stays provisional until it is saved.
class LanguageManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentSelectedLang MEMBER currentSelectedLang NOTIFY selectionChanged)
public:
    Q_INVOKABLE void SetIndex(int button) {
        currentSelectedLang = button;
        emit selectionChanged();
    }

    Q_INVOKABLE void Save() {
        langIndex = currentSelectedLang;
        // Without a localization manager the language does not change now, but the choice is still
        // stored.
        if (auto* localization = LocalizationManager::GetInsatance())
            localization->ChangeLnTo(langIndex);
        Preferences::SetInt(savedButtonKey, langIndex);
    }

    /// Throws away a choice that was not saved.
    Q_INVOKABLE void UpdateCheckMark() { SetIndex(langIndex); }

signals:
    void selectionChanged();

protected:
    void OnStart() override {
        Preferences::SetInt("Language", Preferences::GetInt("Language"));
        langIndex = Preferences::GetInt(savedButtonKey);
        // Needs `langIndex` loaded first, as it copies that into the selection and signals it.
        UpdateCheckMark();
    }

private:
    static constexpr const char* savedButtonKey = "SavedLangBtn";

    int currentSelectedLang = 0;
    int langIndex = 0;
};
