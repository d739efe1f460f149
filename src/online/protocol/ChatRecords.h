#pragma once

#include "platform/json/Json.h"

namespace Networking {

enum class EServerMessageAction { Chat, Emoji, Dice, PawnMove };
enum class EEmitType { Room, World };

/// The envelope of a chat line.
struct MessageData {
    EServerMessageAction action{};
    QString sender;
    /// The JSON of a ChatData.
    QString data;
    EEmitType type{};
    JSON_RECORD(action, sender, data, type)
};

/// A chat line.
struct ChatData {
    QString senderName;
    int senderIndex = 0;
    QString chatMessage;
    JSON_RECORD(senderName, senderIndex, chatMessage)
};

/// Earlier chat lines.
struct ChatHistory {
    QStringList messages;
    JSON_RECORD(messages)
};

/// A ready-made line, by its number.
struct CustomChatMessage {
    int itemIndex = 0;
    int senderIndex = 0;
    JSON_RECORD(itemIndex, senderIndex)
};

/// An emoji on its way.
struct EmojiServerData {
    QString emojiPackName;
    QString emojiName;
    QString senderId;
    JSON_RECORD(emojiPackName, emojiName, senderId)
};

} // namespace Networking

using Networking::ChatData;
using Networking::ChatHistory;
using Networking::CustomChatMessage;
using Networking::EEmitType;
using Networking::EmojiServerData;
using Networking::EServerMessageAction;
using Networking::MessageData;
