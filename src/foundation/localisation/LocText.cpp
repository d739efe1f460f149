#include "foundation/localisation/LocText.h"

#include "foundation/localisation/LocalizationManager.h"

namespace {
constexpr int slotPadding = 100;
constexpr int largestSize = 400;
} // namespace

void LocText::componentComplete() {
    SetDefaultValues();
    connect(this, &LocText::inputChanged, this, [this] { ChangeLanguae(); });
    connect(LocalizationManager::Events(), &LanguageEvents::languageChanged, this, &LocText::FollowLanguage);
    ChangeLanguae();
}

void LocText::SetDefaultValues() {
    DefaultKey = key;
    key = key.trimmed().isEmpty() ? DefaultText : key.trimmed();
}

void LocText::FollowLanguage() {
    if (!key.isEmpty()) // A literal text stays as it is.
        ChangeLanguae();
    if (const LanguageScript* language = LocalizationManager::CurrentLanguage()) {
        _language = language->index;
        emit languageChanged();
    }
}

void LocText::ChangeLanguae(const LanguageScript* singleLanguage) {
    const LanguageScript* language = singleLanguage ? singleLanguage : LocalizationManager::CurrentLanguage();
    std::optional<QString> text = language ? language->GetText(key) : std::nullopt;
    if (!text || (text->isEmpty() && language->index == 0))
        return SetTextWithDefaultSettings(key);
    if (text->isEmpty())
        return ChangeLanguae(&LocalizationManager::GetInsatance()->LanguageTextList().first());

    const int size = TakeSizeMarker(*text, int(language->FontMultiplier * float(DefaultFontSize)));
    if (text->contains("{{") && text->contains("}}"))
        SetTextDynamically(*text);
    Show(*text, SetFont(*language), size);
}

void LocText::SetTextDynamically(QString& text) const {
    for (auto slot = dynamicValues.cbegin(); slot != dynamicValues.cend(); ++slot)
        text.replace("{{" + slot.key() + "}}", slot.value().toString() + QString(slotPadding, ' '));
}

QString LocText::SetFont(const LanguageScript& language) {
    // A bold label takes the bold cut of that family through its weight.
    return language.font.isEmpty() ? LocalizationManager::defaultFont : language.font;
}

void LocText::SetLocalizedText(const QString& newKey) {
    key = newKey;
    emit inputChanged();
}

void LocText::SetLiteralText(const QString& text) {
    QString shown = text;
    const int size = TakeSizeMarker(shown, _font.pixelSize());
    Show(shown, _font.family(), size);
}

void LocText::SetTextWithDefaultSettings(const QString& text) {
    Show(text, {}, DefaultFontSize);
}

void LocText::SetTextWithCurrentLanguage(const QString& text) {
    Show(text, LocalizationManager::GetCurrentFontName(), _font.pixelSize());
}

void LocText::Reset() {
    key = DefaultKey;
    SetTextWithDefaultSettings(DefaultText);
}

QString LocText::Lookup(const QString& key) {
    return LocalizationManager::GetCurrentLanguageText(key);
}

QString LocText::Isolated(const QString& name) {
    return LocalizationManager::IsolateName(name);
}

int LocText::TakeSizeMarker(QString& text, int unmarkedSize) const {
    const qsizetype tilde = text.indexOf('~');
    if (tilde < 0)
        return unmarkedSize;
    QString marker = text.mid(tilde + 1);
    text.truncate(tilde);
    const bool isPercent = marker.contains('m');
    bool isNumber = false;
    const int number = marker.remove('m').toShort(&isNumber);
    if (!isNumber)
        return unmarkedSize;
    return isPercent ? number * DefaultFontSize / 100 : number;
}

void LocText::Show(const QString& text, const QString& family, int size) {
    // Names come in any script, whatever the language, so every font of the app stands behind the first; the colour
    // emoji come last, so that they draw only what no text font has.
    QStringList families{family, LocalizationManager::defaultFont, "Noto Sans", "Noto Sans Devanagari",
                         LocalizationManager::emojiFont};
    families.removeAll(QString());
    families.removeDuplicates();
    QFont font;
    font.setFamilies(families);
    font.setWeight(_bold ? QFont::Bold : QFont::Medium);
    font.setPixelSize(std::clamp(size, 1, largestSize));
    font.setHintingPreference(QFont::PreferNoHinting); // The whole stage is scaled.
    if (std::exchange(_font, font) != font)
        emit fontChanged();
    if (std::exchange(currentText, text) != text)
        emit textChanged();
}
