#include "platform/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QUrl>

namespace {

/// Owned by the application, so that it is saved on the way out while Qt is still there.
QPointer<QSettings> store;
bool savePending = false;

QSettings& Store() {
    if (!store)
        qFatal("Preferences are used before Platform::Start");
    return *store;
}

/// QSettings reads slashes as groups and refuses an empty key; ours are flat and may be anything.
QString StoredKey(const QString& key) {
    return "values/_" + QUrl::toPercentEncoding(key);
}

void SaveAtEndOfFrame() {
    if (!std::exchange(savePending, true))
        Clock::AtEndOfFrame({&Store(), [] { Preferences::Save(); }});
}

} // namespace

void Preferences::Open(const QString& path) {
    delete store;
    savePending = false;
    // A run that was killed while saving leaves its lock behind, which could stall our first save for half a minute.
    QFile::remove(path + ".lock");
    store = new QSettings(path, QSettings::IniFormat, QCoreApplication::instance());
}

bool Preferences::HasKey(const QString& key) {
    return Store().contains(StoredKey(key));
}

QString Preferences::GetString(const QString& key, const QString& fallback) {
    return Store().value(StoredKey(key), fallback).toString();
}

int Preferences::GetInt(const QString& key, int fallback) {
    bool isNumber = false;
    const int value = GetString(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

void Preferences::SetString(const QString& key, const QString& value) {
    if (HasKey(key) && GetString(key) == value)
        return;
    Store().setValue(StoredKey(key), value);
    SaveAtEndOfFrame();
}

void Preferences::SetInt(const QString& key, int value) {
    SetString(key, QString::number(value));
}

void Preferences::DeleteKey(const QString& key) {
    if (!HasKey(key))
        return;
    Store().remove(StoredKey(key));
    SaveAtEndOfFrame();
}

void Preferences::DeleteAll() {
    Store().clear();
    SaveAtEndOfFrame();
}

void Preferences::Save() {
    savePending = false;
    Store().sync();
    if (Store().status() == QSettings::AccessError)
        Log::Error("Could not write " + Store().fileName());
}
