#include "foundation/localisation/LanguageScript.h"

#include "engine/core/Log.h"

#include <QStringList>

LanguageScript LanguageScript::Parse(const QString& name, const QString& table) {
    LanguageScript language;
    QStringList lines = table.split('\n');
    if (const QString percent = lines.takeFirst().section(',', 1, 1); !percent.isEmpty()) {
        language.Language = name;
        bool isNumber = false;
        if (const int value = percent.toInt(&isNumber); isNumber)
            language.FontMultiplier = float(value) / 100;
        else
            Log::Warning("error parsing string ");
    }
    for (const QString& line : lines) {
        // A key between quotes may hold commas.
        const qsizetype closingQuote = line.startsWith('"') ? line.indexOf("\",", 1) : -1;
        if (const qsizetype comma = line.indexOf(',', closingQuote + 1); comma >= 0)
            language.Add(line.left(comma).remove('"'), line.mid(comma + 1).remove('"'));
    }
    return language;
}

void LanguageScript::Add(const QString& key, const QString& value) {
    WordMap.insert(key, value);
    Dict.append({key, value});
}

std::optional<QString> LanguageScript::GetText(const QString& key) const {
    const auto found = WordMap.constFind(key);
    return found == WordMap.cend() ? std::nullopt : std::optional(*found);
}
