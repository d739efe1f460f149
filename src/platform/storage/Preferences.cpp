#include "platform/storage/Preferences.h"

#include "engine/time/Clock.h"
#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QUrl>

#include <cctype>
#include <map>

namespace {

/// The values in memory and the INI file that holds them. QSettings reads the file, in whatever shape an older
/// build or a person left it; the store writes it itself, since QSettings would also take a lock file and wait for
/// the device on every save, of no use with one process to a data folder.
class Store : public QObject {
public:
    Store(QString path, QObject* parent) : QObject(parent), path(std::move(path)) {
        QSettings file(this->path, QSettings::IniFormat);
        file.beginGroup("values");
        for (const QString& stored : file.childKeys()) {
            if (stored.startsWith('_'))
                values.emplace(QUrl::fromPercentEncoding(stored.mid(1).toUtf8()), Entry{file.value(stored).toString()});
        }
    }
    /// Owned by the application, so that it is saved on the way out while Qt is still there.
    ~Store() override {
        if (pending)
            Save();
    }

    void Save();

    /// A value, with its line of the file once it has been written.
    struct Entry {
        QString value;
        QByteArray line;
    };

    const QString path;
    std::map<QString, Entry> values;
    bool pending = false;
};

QPointer<Store> store;

Store& TheStore() {
    if (!store)
        qFatal("Preferences are used before Platform::Start");
    return *store;
}

void SaveAtEndOfFrame() {
    if (std::exchange(TheStore().pending, true))
        return;
    const auto save = [] {
        if (store && store->pending)
            store->Save();
    };
    Clock::AtEndOfFrame({store.data(), save});
    // Also when no frame comes, as on a virtual clock that nobody advances.
    QMetaObject::invokeMethod(store.data(), save, Qt::QueuedConnection);
}

bool IsHexDigit(QChar c) {
    return c.isDigit() || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// A key as the INI reader takes it back: letters, digits, '.', '-' and '_' stand for themselves, the rest is %XX.
/// Our keys are percent-encoded already, so they are plain ASCII.
void AppendKey(QByteArray& out, const QString& key) {
    out += '_';
    for (const char c : QUrl::toPercentEncoding(key)) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')
            out += c;
        else
            out += '%' + QByteArray::number(static_cast<unsigned char>(c), 16).toUpper().rightJustified(2, '0');
    }
}

/// A text in quotes, so that commas, semicolons, equals signs and outer spaces are its own, with the characters that
/// the INI reader would take otherwise escaped. A leading '@' is doubled, or the reader would look for a type in it.
void AppendText(QByteArray& out, const QString& text) {
    QString quoted;
    quoted.reserve(text.size() + 8);
    quoted += '"';
    if (text.startsWith('@'))
        quoted += '@';
    bool afterHexEscape = false;
    for (const QChar c : text) {
        if (afterHexEscape && IsHexDigit(c)) {
            // The reader would take this digit as part of the escape before it.
            quoted += "\\x" + QString::number(c.unicode(), 16);
            continue;
        }
        afterHexEscape = false;
        switch (c.unicode()) {
        case '"':
        case '\\':
            quoted += '\\';
            quoted += c;
            break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
                quoted += "\\x" + QString::number(c.unicode(), 16);
                afterHexEscape = true;
            } else {
                quoted += c;
            }
        }
    }
    quoted += '"';
    out += quoted.toUtf8();
}

void Store::Save() {
    pending = false;
    QByteArray content = "[values]\n";
    for (auto& [key, entry] : values) {
        if (entry.line.isEmpty()) {
            AppendKey(entry.line, key);
            entry.line += '=';
            AppendText(entry.line, entry.value);
            entry.line += '\n';
        }
        content += entry.line;
    }
    // Saved at every turn of a match: a wait for the device each time would hold up the frame, for a safety that
    // only a loss of power would call on.
    Files::Replace(path, content); // which says so when it fails
}

} // namespace

void Preferences::Open(const QString& path) {
    delete store;
    // A run of an older build that was killed while saving leaves its lock behind.
    QFile::remove(path + ".lock");
    store = new Store(path, QCoreApplication::instance());
}

bool Preferences::HasKey(const QString& key) {
    return TheStore().values.contains(key);
}

QString Preferences::GetString(const QString& key, const QString& fallback) {
    const auto found = TheStore().values.find(key);
    return found == TheStore().values.end() ? fallback : found->second.value;
}

int Preferences::GetInt(const QString& key, int fallback) {
    bool isNumber = false;
    const int value = GetString(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

void Preferences::SetString(const QString& key, const QString& value) {
    const auto [place, added] = TheStore().values.try_emplace(key, Store::Entry{value});
    if (!added) {
        if (place->second.value == value)
            return;
        place->second = {value};
    }
    SaveAtEndOfFrame();
}

void Preferences::SetInt(const QString& key, int value) {
    SetString(key, QString::number(value));
}

void Preferences::DeleteKey(const QString& key) {
    if (TheStore().values.erase(key) > 0)
        SaveAtEndOfFrame();
}

void Preferences::DeleteAll() {
    TheStore().values.clear();
    SaveAtEndOfFrame();
}

void Preferences::Save() {
    TheStore().Save();
}
