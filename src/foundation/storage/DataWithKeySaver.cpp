/*
 * Turns ordered and hashed maps into lists of key and text entries and back, with one pair of
 * templates for both. Values are flattened to text on saving, so a number in a hash comes back as
 * a string.
 */
#include "foundation/storage/DataWithKeySaver.h"

#include "foundation/storage/IFileSaver.h"

namespace KelvoPlugins::Utility {

namespace {

template <class Map>
void Save(const Map& map, const QString& fileName) {
    // An empty map makes an empty list, which SaveList skips, so a file already there keeps its
    // former entries; use DeleteFile to clear it.
    std::vector<DataWithKey> entries;
    for (const auto& [key, value] : map.asKeyValueRange())
        entries.push_back({key, QVariant(value).toString()});
    IFileSaver<DataWithKey>::SaveList(entries, fileName);
}

template <class Map>
std::optional<Map> Load(const QString& fileName) {
    const auto entries = IFileSaver<DataWithKey>::LoadList(fileName);
    if (!entries)
        return std::nullopt;
    Map map;
    for (const DataWithKey& entry : *entries) {
        // A repeated key rejects the whole file: the keys a, b, a load as nothing instead of
        // letting the last one win.
        if (map.contains(entry.key))
            return std::nullopt;
        map.insert(entry.key, entry.data);
    }
    return map;
}

} // namespace

void DataWithKeySaver::SaveDictionaryToFile(const Dictionary& dictionary, const QString& fileName) {
    Save(dictionary, fileName);
}

std::optional<DataWithKeySaver::Dictionary> DataWithKeySaver::LoadDataToDictionary(const QString& fileName) {
    return Load<Dictionary>(fileName);
}

void DataWithKeySaver::SaveHashTableToFile(const QVariantHash& hashtable, const QString& fileName) {
    Save(hashtable, fileName);
}

std::optional<QVariantHash> DataWithKeySaver::LoadDataToHashtable(const QString& fileName) {
    return Load<QVariantHash>(fileName);
}

void DataWithKeySaver::DeleteFile(const QString& fileName) {
    FileCRUD::DeleteFile(fileName);
}

} // namespace KelvoPlugins::Utility
