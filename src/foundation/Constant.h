/*
 * Gathers the fixed strings and numbers that other code refers to by name: storage keys,
 * configuration keys, analytics names, messages, scene numbers and tuning. Everything is static
 * constexpr, so no object is needed and nothing is set up at run time. The strings are plain C
 * strings; comparing two with == compares addresses, so turn one into a QString first.
 */
#pragma once

/// Values shared by the whole app. Stored data depends on the keys, so they must never change.
struct Constant {
    // Preference keys.
    static constexpr const char* SettingDetails = "GameSettingDetails";
    static constexpr const char* PlayerDetails = "PlayerDetails";
    static constexpr const char* GameStateDetails = "GameStateDetails";
    static constexpr const char* GameWinLoseData = "GameWinLoseData";
    static constexpr const char* PawnSelectedData = "PawnSelectedData";
    static constexpr const char* PushSubscribed = "PushSubscribed";
    static constexpr const char* AlertActive = "AlertActive";
    static constexpr const char* BotDifficulty = "BotDifficulty";
    static constexpr const char* TOTAL_COINS = "TotalCoins";
    static constexpr const char* PLAYER_LEVEL_DATA = "PlayerLevelData";
    static constexpr const char* LoginSave = "LoginSave";
    static constexpr const char* PlayerAvatarInfo = "PlayerAvatarInfo";
    static constexpr const char* TOTAL_GAME_PLAYED_DATA = "TotalGamePlayedData";
    static constexpr const char* ADVENTURE_SAVE_DATA = "AdventureSaveData";
    static constexpr const char* FIRST_START = "FirstStart";
    // Unlike the keys above, this one starts with a small letter; keep it so, since the spelling
    // is part of the key.
    static constexpr const char* IS_FIRST_GAME = "isFirstGame";
    static constexpr const char* KEY_AD_RULES_JSON = "otonnbgzyhf";
    static constexpr const char* MULTIPLAYER_ROOM_INFO = "MultiplayerRoomInfo";
    static constexpr const char* PREVIOUS_ROOM_NO = "PreviousRoomNo";
    static constexpr const char* PREVIOUS_ADVENTURE_ROOM = "PreviousAdventureRoom";
    static constexpr const char* GAME_COMPLETE_PLAYERS = "GameCompletePlayers";
    static constexpr const char* LOCAL_PROFILE_DATA = "LocalProfileData";
    static constexpr const char* TUTORIAL_COMPLETED = "TutorialCompleted";
    static constexpr const char* AD_FREE_KEY = "AdFree";

    // Prefixes of preference keys; the names of the mode and the game follow.
    static constexpr const char* GAME_SAVE = "GameStateSave";
    // None of the three prefixes begins another, nor does a plain key above begin with one, so
    // composed keys cannot collide with those; a new key should keep to this.
    static constexpr const char* PLAYER_DATA_SAVE = "PlayerDataSave";
    static constexpr const char* PLAYER_PREFERENCE = "PlayerPreference";

    // Configuration keys.
    static constexpr const char* MaxProgressGap = "MaxProgressGap";
    // The text differs from the member's name here, so search for the text when matching it with
    // the configuration.
    static constexpr const char* MaxAllowedNotMovedStateCount = "MaxUnmoveAllowed";
    static constexpr const char* GoodDiceProbability = "GoodDiceProbability";
    static constexpr const char* WinLoseRatio = "WinLoseRatio";
    static constexpr const char* AIDebuffLevel = "AIDebuffLevel";
    static constexpr const char* masterLink = "masterLinkUrl";

    // Analytics parameters.
    static constexpr const char* Color = "Color";
    static constexpr const char* NoOfPlayers = "NoOfPlayers";
    static constexpr const char* NoOfPawns = "NoOfPawns";
    static constexpr const char* GameMode = "GameMode";

    // Statistics of the profile and the leaderboards.
    static constexpr const char* CLASSIC_GAME_MODE = "Classic";
    static constexpr const char* Adventure_GAME_MODE = "Adventure";
    static constexpr const char* Leaderboard_XP_KEY = "XP";

    // Messages.
    static constexpr const char* NO_INTERNET_MESSAGE = "No internet connection";
    static constexpr const char* NOT_ENOUGH_COINS = "Not enough coins";
    static constexpr const char* ServerInMaintenance = "Server in maintenance";
    static constexpr const char* MaintenanceNoticeTitle = "Maintenance Notice";
    // An alert takes its texts as localisation keys, so when this is shown in one, changing even a
    // space or a comma would miss an existing translation.
    static constexpr const char* SoftUpdateMessage = "A new version of the game is available , do you wish to update ?";
    static constexpr const char* HardUpdateMessage = "Good News ! A new version of the game is available";

    // Files, and routes on the server.
    static constexpr const char* UserLogSaveFile = "UserLog";
    static constexpr const char* AD_RULE_URL_TEST = "ad-rules.json";
    static constexpr const char* AD_RULE_URL = "ad-rules.json";

    // Scenes.
    static constexpr int LOGIN_SCENE = 1;
    // The five scene numbers are distinct and run from 1 to 5; a new scene needs a number of its
    // own.
    static constexpr int MAIN_MENU_SCENE = 2;
    static constexpr int CLASSIC_MODE_SCENE = 3;
    static constexpr int Ludo_Scene = 4;
    static constexpr int ADVENTURE_MODE_SCENE = 5;

    // Tuning; times are seconds.
    static constexpr float GAME_START_TIME = 0.5f;
    static constexpr float DiceReRollTime = 2.5f;
    // A fraction, not a percentage: 0.4 stands for 40 percent, so multiply by it directly. For
    // instance, 0.4 of a 10 second timer is 4 seconds.
    static constexpr float DiceReRollAllowedTimerPercentage = 0.4f;
    static constexpr int PrivateBetAmount = 100;

    // Defaults.
    static constexpr const char* KEY_CURRENT_PAYER_AGE = "13";
    static constexpr const char* CURRENT_JOINED_ROOM_NO = "";
    // This default is a number, while the age above is text and has to be converted before it is
    // compared with one.
    static constexpr int Key_Accept_Privacy_Policy = 0;
};
