/*
 * Holds the message names as constants in three namespaces: one for what arrives, one for what is
 * sent and one for the kinds of error. Several identifiers, such as LOGIN, INVITE and MESSAGE,
 * stand in both directions, so they need their namespace in front. Each constant is a plain const
 * char pointer: == between two of them compares addresses, not text, so one side must be a string
 * type such as QString. Changing a text changes the protocol and has to match the server.
 */
#pragma once

// The names of the gameplay server's messages, spelt as they travel.

namespace Networking {

/// From the server.
namespace EventConstant {
inline constexpr auto MAINTENANCE = "maintenance";
inline constexpr auto ANNOUNCEMENT = "announcement";
// In a build that includes the Windows headers, a constant called plain ERROR would clash with
// their macro of that name.
inline constexpr auto ERROR_EVENT = "error_event";
inline constexpr auto RECONNECT_DATA = "reconnect_data";
inline constexpr auto ROOM_INFO = "room_info";
inline constexpr auto CHANGED_TO_PUBLIC = "changed_to_public";
inline constexpr auto ONE_TO_ONE_MESSAGE = "one_to_one_message";
inline constexpr auto ROOM_LEFT = "room_left";
inline constexpr auto CHECKED_ROOM_FOUND = "checked_room_found";
// The reply has a name of its own: ping goes out and pong comes back, so there is no PING among
// the incoming names.
inline constexpr auto PONG = "pong";
inline constexpr auto PLAYER_COUNT = "player_count";
inline constexpr auto ROOM_COUNT = "room_count";
inline constexpr auto GAME_STARTED = "game_started";
inline constexpr auto GAME_ENDED = "game_ended";
inline constexpr auto JOINED_LOBBY = "joined_lobby";
inline constexpr auto INVALID_LOGIN = "invalid_login";
inline constexpr auto MATCHMAKING = "matchmaking";
inline constexpr auto CUSTOM_MESSAGE = "custom_message";
inline constexpr auto EMOJI = "emoji";
inline constexpr auto FORCELEAVE = "force_leave";
inline constexpr auto BET_CONSTANT = "bet_constant";
inline constexpr auto LEFT = "left";
inline constexpr auto NO_ROOM = "no_room";
inline constexpr auto ROOM = "room";
inline constexpr auto ROOM_CHECK = "room_check";
inline constexpr auto SERVER_STATS = "server_stats";
inline constexpr auto LOGIN = "login";
inline constexpr auto INVITE = "invite";
inline constexpr auto REJECT_INVITE = "reject_invite";
inline constexpr auto VALIDATE_ROOM = "validate_room";
inline constexpr auto KICKED = "kicked";
inline constexpr auto NEW_LOGIN_DETECTED = "new_login_detected";
// This name and on_pawn_moved are spelt the same in both directions, and DiceRollData and
// PawnMovedData likewise serve for both.
inline constexpr auto ON_DICE_ROLLED = "on_dice_rolled";
inline constexpr auto ON_PAWN_MOVED = "on_pawn_moved";
// The names for computer seats differ by direction: bot_pawn_move_data and bot_dice_roll_data
// arrive, while on_bot_moved_pawn and on_bot_rolled_dice are sent.
inline constexpr auto BOT_PAWN_MOVE_DATA = "bot_pawn_move_data";
inline constexpr auto ON_TURN_FINISHED = "on_turn_finished";
inline constexpr auto ON_TURN_STARTED = "on_turn_started";
// A different message from game_started above. The whole string is the name, so a comparison with
// one never matches the other; the same holds for left and room_left.
inline constexpr auto ON_GAME_STARTED = "on_game_started";
inline constexpr auto ON_GAME_COMPLETE = "on_game_complete";
inline constexpr auto ON_GAME_FINISHED = "on_game_finished";
inline constexpr auto BOT_DICE_ROLL_DATA = "bot_dice_roll_data";
// The same text also stands in ErrorConstant as a kind of error, so the text alone does not tell
// whether it is an event or an error kind.
inline constexpr auto ROOM_NOT_FOUND = "room_not_found";
inline constexpr auto ROOM_EMPTY = "room_empty";
inline constexpr auto ROOM_FULL = "room_full";
inline constexpr auto GAME_ALREADY_STARTED = "game_already_started";
inline constexpr auto MESSAGE = "message";
inline constexpr auto ON_RECONNECTED = "on_reconnected";
} // namespace EventConstant

/// To the server.
namespace SendEventConstant {
inline constexpr auto CONNECTION = "connection";
inline constexpr auto LOGIN = "login";
inline constexpr auto GAMEOVER = "game_over";
inline constexpr auto SERVER_STATS = "server_stats";
inline constexpr auto JOIN = "join";
inline constexpr auto LEAVE = "leave";
inline constexpr auto DEFAULT_WIN_CHECK = "default_win_check";
inline constexpr auto ON_PAWN_MOVED = "on_pawn_moved";
inline constexpr auto ON_BOT_MOVED_PAWN = "on_bot_moved_pawn";
inline constexpr auto ON_BOT_ROLLED_DICE = "on_bot_rolled_dice";
inline constexpr auto ON_DICE_ROLLED = "on_dice_rolled";
inline constexpr auto ON_START_PRIVATE_GAME = "on_start_private_game";
inline constexpr auto DISCONNECT = "disconnect";
inline constexpr auto MESSAGE = "message";
inline constexpr auto VALIDATE_ROOM = "validate_room";
inline constexpr auto ROOM_CHECK = "room_check";
inline constexpr auto COLOR_CHANGE = "color_change";
inline constexpr auto CHARACTER_CHANGE = "character_hange";
inline constexpr auto GET_PAWN_DATA = "get_pawn_data";
inline constexpr auto CUSTOM_MESSAGE = "custom_message";
inline constexpr auto KICK = "kick";
inline constexpr auto INVITE = "invite";
inline constexpr auto REJECT_INVITE = "reject_invite";
inline constexpr auto ADD_COIN = "add_coin";
inline constexpr auto DEDUCT_GEM = "deduct_gem";
inline constexpr auto PING = "ping";
inline constexpr auto EMOJI = "emoji";
inline constexpr auto REMATCH = "rematch";
inline constexpr auto MAINTENANCE = "maintenance";
// The text is longer than the identifier suggests. It is also distinct from the incoming
// reconnect_data and on_reconnected.
inline constexpr auto RECONNECT = "reconnect_to_game";
} // namespace SendEventConstant

/// The kinds of error.
namespace ErrorConstant {
// The text cannot be derived from the identifier here: VALIDATION_ERROR travels as validation_err
// and SIMPLE_ERROR as err, while TURN_ERROR keeps the full word.
inline constexpr auto VALIDATION_ERROR = "validation_err";
inline constexpr auto INVALID_USER = "invalid_user";
inline constexpr auto SIMPLE_ERROR = "err";
inline constexpr auto UNKNOWN = "unknown";
inline constexpr auto CARD_NOT_FOUND = "card_not_found";
inline constexpr auto SUBMIT_CARD_FAILED = "submit_cards_failed";
inline constexpr auto ROOM_NOT_FOUND = "room_not_found";
inline constexpr auto TURN_ERROR = "turn_error";
inline constexpr auto ACTION_ERROR = "action_error";
inline constexpr auto USER_NOT_FOUND = "user_not_found";
inline constexpr auto CANNOT_DECLARE_GAME = "cannot_declare_game";
inline constexpr auto EMPTY_FLOOR = "empty_floor";
inline constexpr auto CANNOT_START_PRIVATE_GAME = "cannot_start_private_game";
inline constexpr auto USER_NOT_IN_LOBBY = "user_not_in_lobby";
inline constexpr auto USER_NOT_IN_ROOM = "user_not_in_room";
} // namespace ErrorConstant

} // namespace Networking
