/*
 * Builds the emoji buttons after a delay and runs their cool-down. Each button receives its emoji
 * and the player found on the generator's own item, and a press goes through that player.
 */
#include "screens/emoji/EmojiGenerator.h"

#include "engine/tween/Tweens.h"
#include "foundation/timing/GameWait.h"

void EmojiUIItem::InitializeItem(EmojiData* emoji, EmojiPlayer* player) {
    _emojiData = emoji;
    _emojiPlayer = player;
    SetFill(0);
    emit emojiChanged();
}

void EmojiUIItem::Send() {
    // Any fill above 0 means the button is still cooling down, so the press is dropped.
    if (_fill > 0 || !_emojiPlayer || !_emojiData)
        return;
    SetFill(1);
    // The fill falls evenly: with the default delay of 3 it stands at 0.5 after 1.5 seconds, and
    // the button works again at 0.
    Tweens::Value(this, 1, 0, emojiPlayDelay, [this](double fill) { SetFill(fill); }).SetEase(QEasingCurve::Linear);
    _emojiPlayer->SendEmojiAndPlay(_emojiData);
}

void EmojiUIItem::SetFill(double fill) {
    _fill = fill;
    emit fillChanged();
}

void EmojiGenerator::OnStart() {
    GameWait::Wait(
        this, "GenerateButtons", [this] { GenerateButtons(); }, 3);
}

void EmojiGenerator::GenerateButtons() {
    if (!EmojiSpawnArea) {
        Log::Info("oops emoji spawn are not found");
        return;
    }
    const auto* packs = EmojiPackManager::Instance();
    if (!packs)
        return;
    for (const EmojiPack* pack : packs->AllUnlockedEmojiPack()) {
        for (EmojiData* emoji : pack->emojiData) {
            if (auto* button = GetComponent<EmojiUIItem>(Instantiate(emojiItemTemplate.data(), EmojiSpawnArea)))
                button->InitializeItem(emoji, GetComponent<EmojiPlayer>(Item()));
        }
    }
}
