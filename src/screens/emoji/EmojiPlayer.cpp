/*
 * Sends the player's emoji and plays emoji from anyone at their seats. Own and received emoji meet
 * in PlayEmoji, which closes the player's earlier popup, makes a new one at the seat and remembers
 * it by player id. The entry goes when the popup completes or is closed, and the end of the game
 * closes those that remain.
 */
#include "screens/emoji/EmojiPlayer.h"

#include "foundation/hubs/GameManager.h"
#include "online/ProfileInfoHolder.h"
#include "online/socket/SocketHandler.h"
#include "screens/emoji/EmojiPackManager.h"
#include "screens/emoji/EmojiPanelHandler.h"
#include "screens/emoji/EmojiSpawnPositionProvider.h"
#include "screens/emoji/SeatOfPlayer.h"

void EmojiPlayer::OnCreate() {
    if (const auto* socket = SocketHandler::GetInstance())
        connect(socket, &SocketHandler::emojiReceivedEvent, this, &EmojiPlayer::HandleEmojiReceived);
    connect(GameManager::Events(), &GameManager::onGameComplete, this, &EmojiPlayer::HandleGameComplete);
}

void EmojiPlayer::SendEmojiAndPlay(EmojiData* emoji) {
    const QString ownId = ProfileInfoHolder::GetPlayerId();
    if (auto* socket = SocketHandler::GetInstance())
        socket->SendEmojiData(
            {.emojiPackName = emoji->emojiPackName, .emojiName = emoji->emojiName, .senderId = ownId});
    // Played right away without waiting for the server, so it also shows when there is no socket.
    PlayEmoji(emoji, ownId);
}

void EmojiPlayer::HandleEmojiReceived(const EmojiServerData& received) {
    Log::Info("emoji received" + Json::Write(received));
    // The lookup answers before this method returns, so capturing the received data by reference
    // holds.
    const auto play = [&](EmojiData* emoji) { PlayEmoji(emoji, received.senderId); };
    if (const auto* packs = EmojiPackManager::ExistingInstance())
        packs->GetEmojiFromPack(received.emojiPackName, received.emojiName, {this, play});
}

void EmojiPlayer::PlayEmoji(EmojiData* emoji, const QString& playerId) {
    if (GameManager::GameOver()) {
        Log::Info("Game completed not playing emoji");
        return;
    }
    if (!emoji) {
        Log::Info("emoji data not found");
        return;
    }
    // Just the player's own emoji closes the panel; one from somebody else leaves it open for
    // choosing.
    if (playerId == ProfileInfoHolder::GetPlayerId())
        ClosePanel();
    ClosePopupOf(playerId);

    const APlayer* seat = SeatOfPlayer(playerId);
    if (!seat)
        return;
    Log::Info("current player id is : " + playerId);
    const QVariantMap properties{{"emoji", QVariant::fromValue(emoji)}, {"turnIndex", seat->turnIndex}};
    auto* popup = GetComponent<AEmoji>(Instantiate(emoji->emojiTemplate.data(), Item(), properties));
    if (!popup)
        return;
    popup->SetEmojiBackgroundRotation(seat->Yaw());
    // Placed before opening, so that the popup grows at the seat and not where it was made.
    popup->SetEmojiPlayLocation(EmojiSpawnPositionProvider::Of(*seat));
    popup->Open();
    connect(popup, &AEmoji::onEmojiPlayComplete, this, [this, playerId] { _currentPlayingEmojis.remove(playerId); });
    _currentPlayingEmojis.insert(playerId, popup);
}

void EmojiPlayer::ClosePopupOf(const QString& playerId) {
    // The entry is taken out before closing, so the completion signal finds nothing left to
    // remove. A popup that is already gone reads as null and is skipped.
    if (AEmoji* popup = _currentPlayingEmojis.take(playerId))
        popup->CLose();
}

void EmojiPlayer::HandleGameComplete() {
    // The keys are a copy, which allows ClosePopupOf to remove entries from the hash during the
    // loop.
    for (const QString& playerId : _currentPlayingEmojis.keys())
        ClosePopupOf(playerId);
    ClosePanel();
}

void EmojiPlayer::ClosePanel() const {
    if (auto* panel = GetComponent<EmojiPanelHandler>(Item()))
        panel->CloseEmojiPanel();
}
