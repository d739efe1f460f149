#pragma once

#include <QHash>
#include <QString>

#include <optional>

/// One language's table of texts.
class LanguageScript {
public:
    struct KeyValue {
        QString key;
        QString value;
    };

    /// Reads a table: a header line "label,size in percent", then one "key,text" a line. Quotes are dropped.
    static LanguageScript Parse(const QString& name, const QString& table);

    void Add(const QString& key, const QString& value);
    std::optional<QString> GetText(const QString& key) const;

    /// A font family; empty when labels keep their own.
    QString font;
    float FontMultiplier = 1;
    int index = 0;
    QString Language;
    /// Every line in file order, repeated keys included.
    QList<KeyValue> Dict;

private:
    QHash<QString, QString> WordMap;
};
