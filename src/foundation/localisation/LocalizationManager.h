#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/localisation/LanguageScript.h"

/// Where a language's table is and how its texts are drawn.
struct LanguageProperties {
    QString LocalizeTextAsset;
    /// A font family; empty when labels keep their own.
    QString Font;
    /// In percent of each label's size; 0 or less counts as 100.
    float FontSizeMultiplier = 100;
};

/// Tells labels, which may be older than the manager, to apply the current language.
class LanguageEvents : public QObject {
    Q_OBJECT
signals:
    void languageChanged();
};

/// Reads the language tables and knows the current language. It lives for the whole app.
/// The static operations work without a manager too: every key then stands for itself.
class LocalizationManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString KEY_CURRENT_LANGUAGE_INDEX = "current language";
    static inline const QString defaultFont = "Quicksand";
    /// The colour emoji that players put in names and chat, read from the system's copy rather than compiled in.
    static inline const QString emojiFont = "Noto Color Emoji";

    static QList<LanguageProperties> AppLanguages();
    explicit LocalizationManager(QList<LanguageProperties> languages = AppLanguages());

    static LocalizationManager* GetInsatance();
    static LanguageEvents* Events();
    /// Null until a manager has read its tables.
    static const LanguageScript* CurrentLanguage();

    /// The key itself when it has no text. Markers are left as they stand.
    static QString GetCurrentLanguageText(const QString& key);
    /// A name from outside, to be set into a sentence: its own direction, and any direction controls it holds, stay
    /// inside it and cannot turn the sentence round.
    static QString IsolateName(const QString& name);
    /// A sentence that begins with such a name, set to run in the direction of the app's language: a rich-text label
    /// would take the direction of the name's first letter for the whole of it.
    static QString InLanguageDirection(const QString& sentence);
    /// The text with `val` in place of every "x".
    static QString LocalizeBySplittingText(const QString& key, int val);
    static bool IsNormalFont();
    static QString GetCurrentFontName();

    /// `textView` is a Label, or null.
    static void SetLocTextToTextView(QQuickItem* textView, const QString& key);
    /// Shows a text without looking it up; only a size marker is applied.
    static void SetTextToTextView(QQuickItem* textView, const QString& text);

    /// Stores the choice; labels follow in the next frame. An unknown index means the first language.
    void ChangeLnTo(int lnIndex);
    const QList<LanguageScript>& LanguageTextList() const { return _languages; }

protected:
    void OnCreate() override;

private:
    /// Reads every language's table, in the order of the list.
    void AssignTextAsset();
    /// Gives each language its font and its share of the labels' sizes.
    void AssignProperties();
    Routine FindAndChange(double delay);
    bool IsLanguage(int index) const { return index >= 0 && index < _languages.size(); }

    static inline QPointer<LocalizationManager> _instance;

    QList<LanguageProperties> _properties;
    QList<LanguageScript> _languages;
    int _currentIndex = 0;
};
