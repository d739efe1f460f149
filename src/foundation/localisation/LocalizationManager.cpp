/*
 * Turns text keys into the current language's wording and chooses the font that goes with it. At
 * creation the manager parses one table per configured language, attaches fonts and size factors
 * by position, and restores the saved index. Lookups are static and go through the registered
 * instance, falling back to the key or the default font when there is no current language. Changes
 * of language reach labels through one shared signal object, which exists independently of the
 * manager.
 */
#include "foundation/localisation/LocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/localisation/LocText.h"
#include "platform/storage/Preferences.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace {
// Matches by type among direct children only. A null label or one without a LocText gives null,
// and the two setters at the end then do nothing.
LocText* LocTextOf(const QQuickItem* label) {
    return label ? label->findChild<LocText*>({}, Qt::FindDirectChildrenOnly) : nullptr;
}
} // namespace

// The position in this list is the index kept in the preferences, so reordering the entries would
// switch the language of existing users.
QList<LanguageProperties> LocalizationManager::AppLanguages() {
    return {{":/assets/languages/English.csv", defaultFont},
            {":/assets/languages/Hindi.csv", "Noto Sans Devanagari"},
            {":/assets/languages/Spanish.csv", defaultFont}};
}

LocalizationManager::LocalizationManager(QList<LanguageProperties> languages) : _properties(std::move(languages)) {}

void LocalizationManager::OnCreate() {
    SceneManager::MakePersistent(Item());
    _instance = this;
    // The order matters: properties are matched to tables already parsed, and IsLanguage can
    // accept a stored index only once _languages is filled.
    AssignTextAsset();
    AssignProperties();
    _currentIndex = Preferences::GetInt(KEY_CURRENT_LANGUAGE_INDEX);
    if (!IsLanguage(_currentIndex))
        ChangeLnTo(_currentIndex);
    Clock::SetTargetFrameRate(60);
    emit Events()->languageChanged();
}

void LocalizationManager::AssignTextAsset() {
    for (const LanguageProperties& properties : std::as_const(_properties)) {
        QFile table(properties.LocalizeTextAsset);
        if (!table.open(QIODevice::ReadOnly))
            Log::Error("Cannot read " + table.fileName());
        // A table that could not be opened is parsed as empty text, so it still takes its place
        // and _languages keeps matching _properties by index.
        _languages.append(LanguageScript::Parse(QFileInfo(table).baseName(), QString::fromUtf8(table.readAll())));
    }
}

void LocalizationManager::AssignProperties() {
    for (int i = 0; i < _languages.size(); ++i) {
        LanguageScript& language = _languages[i];
        const LanguageProperties& properties = _properties[i];
        language.index = i;
        language.font = properties.Font;
        // Turns percent into a factor: 90 gives 0.9, while 0 or -5 gives 1.
        language.FontMultiplier = properties.FontSizeMultiplier > 0 ? properties.FontSizeMultiplier / 100 : 1;
    }
}

LocalizationManager* LocalizationManager::GetInsatance() {
    // Before OnCreate has registered a manager this searches for one on every call and does not
    // store the result; such a manager may not have read its tables yet.
    return _instance ? _instance.data() : FindComponent<LocalizationManager>();
}

LanguageEvents* LocalizationManager::Events() {
    static LanguageEvents events;
    return &events;
}

const LanguageScript* LocalizationManager::CurrentLanguage() {
    // The pointer returned below leads into the manager's own list, so it must not outlive the
    // manager.
    if (!_instance || !_instance->IsLanguage(_instance->_currentIndex))
        return nullptr;
    return &_instance->_languages.at(_instance->_currentIndex);
}

void LocalizationManager::ChangeLnTo(int lnIndex) {
    if (!IsLanguage(lnIndex)) {
        Log::Warning("no such language found");
        // With three languages, both 3 and -1 end up as 0, and that 0 is what gets saved.
        lnIndex = 0;
    }
    _currentIndex = lnIndex;
    Preferences::SetInt(KEY_CURRENT_LANGUAGE_INDEX, lnIndex);
    // The index is already set here, so lookups answer in the new language before the labels have
    // been told.
    StartRoutine(FindAndChange(0));
}

Routine LocalizationManager::FindAndChange(double delay) {
    co_await Seconds(delay);
    emit Events()->languageChanged();
}

QString LocalizationManager::GetCurrentLanguageText(const QString& key) {
    const LanguageScript* language = CurrentLanguage();
    const QString text = language ? language->GetText(key).value_or(QString()) : QString();
    // A missing entry and an empty one are treated alike: both show the key.
    return text.isEmpty() ? key : text;
}

// Wraps the name in a first-strong isolate and balances the isolates inside it. For a pop, "A" and
// a left-to-right isolate, the leading pop is dropped, open ends at 1, and the result is the
// opening isolate, "A", the inner isolate and two pops. Embeddings and overrides need no counting,
// since the pop that closes an isolate also ends those begun within it.
QString LocalizationManager::IsolateName(const QString& name) {
    constexpr char16_t leftToRightIsolate = 0x2066, rightToLeftIsolate = 0x2067, firstStrongIsolate = 0x2068,
                       popDirectionalIsolate = 0x2069;
    // A pop that closes nothing inside the name would close the isolation round it, and an isolate that the name
    // leaves open would swallow the closing pop: the first is dropped, the second closed here.
    QString inside;
    inside.reserve(name.size() + 2);
    int open = 0;
    for (const QChar c : name) {
        if (c == leftToRightIsolate || c == rightToLeftIsolate || c == firstStrongIsolate)
            ++open;
        else if (c == popDirectionalIsolate) {
            if (open == 0)
                continue;
            --open;
        }
        inside += c;
    }
    return QChar(firstStrongIsolate) + inside + QString(open, QChar(popDirectionalIsolate)) +
           QChar(popDirectionalIsolate);
}

QString LocalizationManager::InLanguageDirection(const QString& sentence) {
    constexpr char16_t leftToRightMark = 0x200E, rightToLeftMark = 0x200F;
    // The mark is invisible but strongly directional, so detection by first strong letter meets it
    // before the name.
    return QChar(QGuiApplication::layoutDirection() == Qt::RightToLeft ? rightToLeftMark : leftToRightMark) + sentence;
}

QString LocalizationManager::LocalizeBySplittingText(const QString& key, int val) {
    // The replacement also runs on the key when it stands in for a missing text: "x wins" with 3
    // gives "3 wins".
    return GetCurrentLanguageText(key).replace('x', QString::number(val));
}

bool LocalizationManager::IsNormalFont() {
    const LanguageScript* language = CurrentLanguage();
    // No current language counts as the normal font, in line with GetCurrentFontName.
    return !language || language->font == defaultFont;
}

QString LocalizationManager::GetCurrentFontName() {
    const LanguageScript* language = CurrentLanguage();
    return language && !language->font.isEmpty() ? language->font : defaultFont;
}

void LocalizationManager::SetLocTextToTextView(QQuickItem* textView, const QString& key) {
    if (LocText* label = LocTextOf(textView))
        label->SetLocalizedText(key);
}

void LocalizationManager::SetTextToTextView(QQuickItem* textView, const QString& text) {
    if (LocText* label = LocTextOf(textView))
        label->SetLiteralText(text);
}
