/*
 * Opens an online screen from the main menu's mode buttons, and waits a while for the network if
 * there is none. OpenOn ties one button to Execute and the others to giving up the wait. Execute
 * either swaps the main group for the panel and calls Prepare, or starts WaitForNetwork, which
 * calls Execute again once the connection is there. The online and friends selections set up their
 * own screens in Prepare.
 */
#include "screens/online/OnlineEntry.h"

#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "foundation/timing/GameWait.h"
#include "online/rooms/PublicRoomHandler.h"
#include "screens/menu/MainMenuReferenceManager.h"
#include "screens/menu/UIManager.h"

// Exactly one of the four signals leads to Execute. The other three cancel a pending wait, so that
// this screen does not open after the player has picked another mode.
void OnlineEntry::OpenOn(void (ModeButtonsManager::*pressed)()) {
    const ModeButtonsManager* buttons = MainMenuReferenceManager::instance()->MainGroupManager();
    for (const auto mode : {&ModeButtonsManager::localPressed, &ModeButtonsManager::computerPressed,
                            &ModeButtonsManager::onlinePressed, &ModeButtonsManager::friendsPressed})
        connect(buttons, mode, this, mode == pressed ? &OnlineEntry::Execute : &OnlineEntry::CancelReopenRoutine);
}

void OnlineEntry::Execute() {
    // Read before CancelReopenRoutine clears it. A second tap during the wait starts the ten
    // seconds afresh without repeating the toast.
    const bool wasTrying = _isTrying;
    CancelReopenRoutine();
    if (InternetConnectionTester::IsInternetConnectionAvailable()) {
        _panel->Open();
        MainMenuReferenceManager::instance()->MainGroup()->Close();
        Prepare();
        return;
    }
    if (!wasTrying)
        DialougeManager::ShowToastDialog(Constant::NO_INTERNET_MESSAGE);
    SetTrying(true);
    _loadingRoutine = StartRoutine(WaitForNetwork());
}

Routine OnlineEntry::WaitForNetwork() {
    const double deadline = Clock::Time() + 10;
    const TweenPanelAnimator* buttons = MainMenuReferenceManager::instance()->MainGroup();
    // Ends on whichever comes first: a connection, ten seconds, or the main buttons closing
    // because the player went elsewhere.
    co_await Until([&] {
        return InternetConnectionTester::IsInternetConnectionAvailable() || Clock::Time() >= deadline ||
               !buttons->IsOpen();
    });
    SetTrying(false);
    // Both conditions are tested again, since the wait also ends by timeout or by the buttons
    // closing, and neither of those may open the panel.
    if (InternetConnectionTester::IsInternetConnectionAvailable() && buttons->IsOpen())
        Execute();
}

void OnlineEntry::CancelReopenRoutine() {
    // Stopping the routine skips its own reset of the flag, so the flag is cleared here.
    _loadingRoutine.Stop();
    SetTrying(false);
}

void OnlineEntry::HandlePanelClose() {
    MainMenuReferenceManager::instance()->MainGroup()->Open();
    UIManager::instance()->AnimateUtilityBars();
}

void OnlineEntry::SetTrying(bool trying) {
    if (std::exchange(_isTrying, trying) != trying)
        emit tryingChanged();
}

void OnlineSelectionManager::OnStart() {
    OnPressed2P();
    OpenOn(&ModeButtonsManager::onlinePressed);
}

void OnlineSelectionManager::Prepare() {
    // Runs on every opening, so the limit of two players and the first button are restored
    // whatever was chosen last time.
    PublicRoomHandler::AssignMaxPlayers(2);
    UIManager::instance()->OnOnlinePressed();
    SetBtnIndex(0);
}

void OnlineSelectionManager::SetBtnIndex(int index) {
    _currentBtnIndex = index;
    emit changed();
}

// Fills the seats after seat 0, which is left alone. With four seats and the opponents "Ann" and
// "", seat 1 becomes a bot named Ann, seat 2 a bot that keeps its present name, and seat 3 empty.
// Names beyond the last seat are ignored.
void OnlineSelectionManager::Preset(const QStringList& opponents) {
    std::vector<PlayerInfo>& seats = PlayerDetailsManager::PlayerData()->playerInfos;
    for (int seat = 1; seat < std::ssize(seats); ++seat) {
        seats[seat].playerType = seat <= opponents.size() ? EPlayerType::Bot : EPlayerType::Empty;
        if (const QString name = opponents.value(seat - 1); !name.isEmpty())
            seats[seat].playerName = name;
    }
}

void OnlineSelectionManager::OnSelectPawn(int count) {
    PlayerDetailsManager::PlayerData()->noOfPawns = count;
}

void OnlineSelectionManager::OnPressedPlayComp() {
    PlayerDetailsLoader::SavePlayerDetail(PlayerDetailsManager::PlayerData());
    const auto playScene = [] {
        TelemetryInit::CrashLog("invalid scene loaded!!");
        Log::Info("Trying to open Old Multiplayer Scene");
    };
    GameWait::SimpleWait(this, playScene, 0.5);
}

bool OnlineSelectionManager::IsLudo() {
    return PlayerDetailsManager::PlayerData()->gameName == EGameName::Ludo;
}

void PrivateSelectionManager::Prepare() {
    // Unlike the online selection, this one sets no player limit and no button index.
    UIManager::instance()->DisableUtilityCanvas();
    UIManager::instance()->OnFriendsPressed();
}
