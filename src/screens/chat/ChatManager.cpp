/*
 * Carries room chat between a text field, the socket and the screen. Send passes the field's text
 * to the socket, and lines arriving through the socket's events join the list, with a bubble for
 * live ones outside the main menu. Live lines and histories share one message count, which stops a
 * history from repeating lines already listed. Bubbles need the seat points gathered once the
 * players are initialised, so none appears before that. WorldChatManager keeps the sending and the
 * list but shows one coloured line instead of a bubble.
 */
#include "screens/chat/ChatManager.h"

#include "board/setup/GameMaster.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/timing/GameWait.h"
#include "online/ProfileInfoHolder.h"
#include "online/socket/SocketHandler.h"
#include "screens/chat/ChatTextEffect.h"
#include "screens/emoji/SeatOfPlayer.h"

#include <QRegularExpressionValidator>

namespace {

constexpr double toggleTime = 0.25;
/// For a bubble without its own timing.
constexpr double bubbleTime = 3;
/// From the middle of a seat's portrait to the edges of its card.
constexpr qreal portraitClearance = 100;

} // namespace

void ScrollAutoScroller::UpdateContentPos() const {
    // Content that fits is left alone, since the offset would be negative. Content 500 high in a
    // view 300 high scrolls to 200, which puts its last line at the bottom edge.
    if (scrollRect && content && content->height() > scrollRect->height())
        scrollRect->setProperty("contentY", content->height() - scrollRect->height());
}

void ChatManager::SetChatField(QQuickItem* field) {
    if (field == chatField)
        return;
    chatField = field;
    if (field) {
        // Letters, combining marks, spaces, apostrophes and hyphens pass; digits and other
        // punctuation do not. The field is the validator's parent, so the validator is deleted
        // with it.
        static const QRegularExpression nameCharacters(R"([\p{L}\p{M} '-]*)");
        field->setProperty("validator", QVariant::fromValue(new QRegularExpressionValidator(nameCharacters, field)));
    }
    emit chatFieldChanged();
}

void ChatManager::OnCreate() {
    if (chatPanel) {
        // The hidden state is scale 0 and inactive, the same one ToggleChatPanel leaves after
        // closing, so the first opening grows from nothing.
        chatPanel->setScale(0);
        SetActive(chatPanel, false);
    }
    if (const auto* socket = SocketHandler::GetInstance()) {
        connect(socket, &SocketHandler::chatReceivedEvent, this, &ChatManager::HandleLine);
        connect(socket, &SocketHandler::chatHistoryReceivedEvent, this, &ChatManager::HandleHistory);
    }
    if (const GameMaster* master = GameMaster::GetInstance())
        connect(master, &GameMaster::PlayerInitializationCompleteEvent, this, &ChatManager::TakeSpawnLocations);
}

void ChatManager::TakeSpawnLocations(const PlayerList& seats) {
    _effectSpawnLocationProviders.clear();
    // A seat without a provider still gets a null entry. Skipping it would shift the later seats,
    // and ShowChatBubble looks them up by turnIndex.
    for (const APlayer* seat : seats)
        _effectSpawnLocationProviders.append(seat ? GetComponent<EffectSpawnLocationProvider>(seat->Item()) : nullptr);
}

void ChatManager::SendChatMessage() {
    Send(MultiplayerStatus::PlayerIndex, EEmitType::Room);
}

void ChatManager::Send(int senderIndex, EEmitType audience) {
    // A missing field reads as empty text and returns below, so chatField is not null where it is
    // cleared.
    const QString text = chatField ? chatField->property("text").toString() : QString();
    auto* socket = SocketHandler::GetInstance();
    // Without a connection the line would be lost; it stays in the field to be sent again.
    if (text.isEmpty() || !socket || !GameManager::LoggedInToGameplayServer())
        return;
    // Nothing is added to the list here: the sender's own line shows up when the socket's events
    // bring it.
    socket->SendChatMessage({ProfileInfoHolder::GetProfileName(), senderIndex, text}, audience);
    chatField->setProperty("text", QString());
}

void ChatManager::ToggleChatPanel() {
    if (!chatPanel)
        return;
    // The old tween must not go on pulling the scale against the new one. A panel that is still
    // growing already counts as visible, so a tap then makes it shrink.
    Tweens::Kill(chatPanel);
    if (chatPanel->isVisible()) {
        // Hiding waits for the end of the shrink; done earlier, it would cut the animation off.
        Tweens::Scale(chatPanel, 0, toggleTime).OnComplete({this, [this] { SetActive(chatPanel, false); }});
    } else {
        SetActive(chatPanel, true);
        Tweens::Scale(chatPanel, 1, toggleTime);
    }
}

void ChatManager::HandleLine(const ChatData& chat) {
    ++_totalMessageReceived;
    _lines.append(LineOf(chat));
    emit linesChanged();
    const auto scroll = [this] {
        if (autoScroller)
            autoScroller->UpdateContentPos();
    };
    // The scroll is delayed so that the list can lay out the new line first; the content's height
    // does not include it until then.
    GameWait::Wait(this, "UpdateContentPos", scroll, 0.3);
    if (!CurrentGame::IsThisMainMenu())
        ShowChatBubble(chat);
}

void ChatManager::HandleHistory(const ChatHistory& history) {
    // Messages already counted are skipped: with 3 counted and a history of 5, the entries at 3
    // and 4 are added. A count at or past the end yields nothing.
    for (const QString& message : history.messages.mid(_totalMessageReceived)) {
        if (const auto chat = Json::Read<ChatData>(message))
            _lines.append(LineOf(*chat));
    }
    // Takes the full size, including entries that could not be read. Counting just the added lines
    // would make the next history start too early and repeat some.
    _totalMessageReceived = history.messages.size();
    emit linesChanged();
}

void ChatManager::ShowChatBubble(const ChatData& chat) {
    const auto room = MultiplayerStatus::CurrentRoomInfo();
    if (!room || chat.senderIndex == MultiplayerStatus::PlayerIndex || (chatPanel && chatPanel->isVisible()))
        return;
    // The sender's index in the room leads to a player id, the id to a seat, and the seat's
    // turnIndex to its point. A gap anywhere in this chain ends in null and no bubble.
    const APlayer* seat = SeatOfPlayer(room->roomPlayers.value(chat.senderIndex));
    const EffectSpawnLocationProvider* spot = seat ? _effectSpawnLocationProviders.value(seat->turnIndex) : nullptr;
    if (!spot)
        return;
    QQuickItem* bubble =
        Instantiate(chatBubbleTemplate.data(), Item(), {{"text", chat.chatMessage}, {"turnIndex", seat->turnIndex}});
    if (!bubble)
        return;
    // Under a seat at the top and over one at the bottom, clear of its card, and inside the screen.
    const QPointF at = Item()->mapFromScene(spot->GetEmojiSpawnLocation());
    // The bubble reaches from the seat towards the middle. In a width of 1000, a bubble 300 wide
    // starts at 100 for a seat at 200, and at 700 for a seat at 900.
    const qreal x =
        at.x() < Item()->width() / 2 ? at.x() - portraitClearance : at.x() + portraitClearance - bubble->width();
    const qreal y =
        at.y() < Item()->height() / 2 ? at.y() + portraitClearance : at.y() - portraitClearance - bubble->height();
    // The inner max matters for a bubble larger than the screen item: std::clamp is undefined when
    // its upper bound lies below the lower one.
    bubble->setPosition({std::clamp(x, 0.0, std::max(0.0, Item()->width() - bubble->width())),
                         std::clamp(y, 0.0, std::max(0.0, Item()->height() - bubble->height()))});
    const ChatTextEffect* effect = GetComponent<ChatTextEffect>(bubble);
    Clock::After(effect ? effect->chatActiveTime : bubbleTime, {bubble, [bubble] { Destroy(bubble); }});
}

void WorldChatManager::OnStart() {
    Log::Error("World chat manager is not yet complete, need to be implemented");
}

void WorldChatManager::ShowChatBubble(const ChatData& chat) {
    // Just the hue is random; fixed saturation and value keep the colours equally strong. Text and
    // colour are both set before the signal they share.
    _worldChatColor = QColor::fromHsvF(Random::Value(), 0.8f, 0.8f);
    _worldChatText = LineOf(chat);
    emit worldChatChanged();
}
