/*
 * Finds emoji by pack name and emoji name. Packs stamp their name on their emoji, which lets a
 * sent emoji tell others where to look it up.
 */
#include "screens/emoji/EmojiPackManager.h"

#include <algorithm>

void EmojiPack::Initialize() {
    for (EmojiData* emoji : emojiData)
        emoji->emojiPackName = packName;
    initialized = true;
}

EmojiData* EmojiPack::GetEmojiData(const QString& emojiName) {
    // A pack asked before the manager has initialised it stamps its emoji now, so none is handed
    // out without its pack name.
    if (!initialized)
        Initialize();
    if (const auto found = std::ranges::find(emojiData, emojiName, &EmojiData::emojiName); found != emojiData.end())
        return *found;
    Log::Info("emoji not found for pack " + packName + "  and name " + emojiName);
    return nullptr;
}

void EmojiPackManager::OnCreate() {
    for (EmojiPack* pack : _emojiPacks)
        pack->Initialize();
}

void EmojiPackManager::GetEmojiFromPack(const QString& emojiPackName, const QString& emojiName,
                                        const Callback<EmojiData*>& onFound) const {
    if (const auto pack = std::ranges::find(_emojiPacks, emojiPackName, &EmojiPack::packName);
        pack != _emojiPacks.end())
        onFound((*pack)->GetEmojiData(emojiName));
}
