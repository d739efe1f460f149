/*
 * Runs the main menu's two windows and fills the shared match record. The ways to play go through
 * SetUp, which sets the mode, and then write seats, game or pawn count into that same record. A
 * window switch starts in BeginWindowSwitch, which locks the buttons, and then picks the game.
 * Once the window has opened, OnWindowOpened frees the footer and emits OnModeChanged, on which
 * the footer swaps Home's page. The last classic game is static, so it outlives one menu scene.
 */
#include "screens/menu/UIManager.h"

#include "board/items/ArtCatalogues.h"
#include "economy/currency/Currency.h"
#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/net/InternetConnectionTester.h"
#include "online/socket/SocketHandler.h"
#include "platform/storage/Preferences.h"
#include "screens/login/SplashLoginManager.h"
#include "screens/menu/MainMenuReferenceManager.h"
#include "screens/menu/MenuBackdrop.h"
#include "services/login/Login.h"

namespace {
constexpr double windowButtonLockSeconds = 0.8;

/// The menu's record, put into `mode`.
PlayerData& SetUp(EGameMode mode) {
    PlayerData& data = *PlayerDetailsManager::PlayerData();
    // The callers index the seats directly, up to seat 3 for an online match, so the list gets its
    // length before they do.
    data.playerInfos.resize(PlayerData::seatCount);
    data.gameMode = mode;
    return data;
}

int DefaultPawns(EGameName game) {
    return game == EGameName::Ludo ? 4 : 2;
}

// Empties each seat before filling the first two, so players left from a classic match for four do
// not stay in seats 2 and 3.
void SeatAdventurers(EGameMode mode, const QString& firstName, EPlayerType secondType, const QString& secondName) {
    PlayerData& data = SetUp(mode);
    data.gameName = EGameName::SnakeAdventure;
    for (PlayerInfo& seat : data.playerInfos) {
        seat.playerType = EPlayerType::Empty;
        seat.playerName.clear();
    }
    data.playerInfos[0].playerType = EPlayerType::Human;
    data.playerInfos[0].playerName = firstName;
    data.playerInfos[1].playerType = secondType;
    data.playerInfos[1].playerName = secondName;
}

// A negative amount adds gems. Without a socket handler nothing happens.
void DeductGems(int amount) {
    if (auto* socket = SocketHandler::GetInstance())
        socket->DeductGem(amount);
}
} // namespace

void UIManager::OnCreate() {
    // The first menu keeps the place. The pointer turns null when that menu is destroyed, so the
    // menu of a later scene can take over.
    if (!_instance)
        _instance = this;
    _gameSwitchManager = FindComponent<GameSwitchManager>();
    SplashLoginManager::isLoggedIn = true;
    // The record may still hold the adventure game from the last match, while the menu starts on
    // the classic window.
    RestoreClassicGame();
}

void UIManager::OnStart() {
    if (const auto* pawns = AllPawns::Instance())
        setColorIndex(pawns->CurrentSelectedPawnIndex());
    if (Preferences::GetInt(Constant::IS_FIRST_GAME) == 0)
        Preferences::SetInt(Constant::IS_FIRST_GAME, 1);
    SetCurrentMainWindowType(EWindowType::ClassicWindow);
}

void UIManager::OnLocalBtnPressed() {
    PlayerData& data = SetUp(EGameMode::Local);
    Log::Info("Local pressed with gamemode ");
    data.noOfPawns = DefaultPawns(data.gameName);
    constexpr std::array colors{EPlayerColor::Green, EPlayerColor::Red, EPlayerColor::Yellow, EPlayerColor::Blue};
    for (std::size_t seat = 0; seat < colors.size(); ++seat) {
        data.playerInfos[seat].playerType = EPlayerType::Human;
        data.playerInfos[seat].playerColor = colors[seat];
        // Seat 0 keeps its name; the other seats lose theirs, so names from an earlier match do
        // not come back.
        if (seat > 0)
            data.playerInfos[seat].playerName.clear();
    }
    DisableUtilityCanvas();
    // WindowsManager::setPrefs turns a 0 under this key into 1 when it starts, so after that the
    // panel opens on the first press too.
    if (Preferences::GetInt("FirstGame") != 0)
        OpenLocalPanel();
}

void UIManager::OnVsCompPressed() {
    PlayerData& data = SetUp(EGameMode::Cpu);
    data.noOfPawns = DefaultPawns(data.gameName);
    DisableUtilityCanvas();
    if (Preferences::GetInt("FirstGame") != 0)
        OpenCompPanel();
}

void UIManager::OnOnlinePressed() {
    PlayerData& data = SetUp(EGameMode::Online);
    data.noOfPawns = 2;
    data.playerInfos[0].playerType = EPlayerType::Human;
    // Seats 2 and 3 are emptied, which leaves seats 0 and 1 for the match. Seat 1 keeps the type
    // it had.
    data.playerInfos[2].playerType = EPlayerType::Empty;
    data.playerInfos[3].playerType = EPlayerType::Empty;
    GameManager::OpenWindowType = EWindowType::ClassicWindow;
    // The record is saved after the seats are filled, so the saved details include them.
    PlayerDetailsLoader::SavePlayerDetail(PlayerDetailsManager::PlayerData());
    AnimateUtilityBars();
    CoverMenu();
}

void UIManager::OnAdventureLocalPressed() {
    SeatAdventurers(EGameMode::Local, "Player0", EPlayerType::Human, "Player1");
}

void UIManager::OnAdventureVsCompPressed() {
    SeatAdventurers(EGameMode::Cpu, "Player1", EPlayerType::Bot, "Bot1");
}

void UIManager::OnAdventureOnlinePressed() {
    PlayerData& data = SetUp(EGameMode::Online);
    data.gameName = EGameName::SnakeAdventure;
    data.playerInfos[0].playerType = EPlayerType::Human;
}

void UIManager::OpenAdventurePanel() {
    // This reads the game from the record, so it has to run before the next line overwrites it.
    RememberClassicGame();
    SetUp(EGameMode::Cpu).gameName = EGameName::SnakeAdventure;
    AnchoredPosition::SlideHome(adventureWindow, Qt::Horizontal, -100, animationSpeed, animationSpeed);
    auto* menu = MainMenuReferenceManager::instance();
    // Either window may be the one on screen, so both slide away. For a window 400 wide, the
    // factor -3 gives -1200.
    for (const TweenPanelAnimator* group : {menu->MainGroup(), menu->AdventureGroup()})
        MenuBackdrop::SlideAway(group->Item(), Qt::Horizontal, -3, animationSpeed);
    CoverMenu();
}

void UIManager::OpenLocalPanel() {
    CoverMenu();
    Preferences::SetInt("FirstLocalGame", 1);
}

void UIManager::OpenCompPanel() {
    PlayerInfo& seat = PlayerDetailsManager::PlayerData()->playerInfos.at(0);
    seat.playerColor = EPlayerColor::Red;
    seat.playerType = EPlayerType::Human;
    CoverMenu();
    Preferences::SetInt("FirstCompGame", 1);
}

// Hiding the bars also cancels a pending return of their input, so they cannot wake up under a
// set-up screen. The blocker then keeps taps from the menu until WindowsManager::UncoverMenu lifts
// it.
void UIManager::CoverMenu() {
    DisableUtilityCanvas();
    utilityCanvas->BlockMenu(true);
}

// The window type and the game are set before the panel opens. Panel 0 is the classic window and
// panel 1 the adventure one.
void UIManager::SwitchToClassic() {
    OnSwitchModeClassic();
    MainMenuReferenceManager::instance()->AdventureGroup()->Close();
    mainMenuAnimatonManager->OpenPanel(0);
}

void UIManager::SwitchToAdventure() {
    OnSwitchModeAdventure();
    mainMenuAnimatonManager->OpenPanel(1);
}

void UIManager::OnSwitchModeClassic() {
    BeginWindowSwitch(EWindowType::ClassicWindow);
    RestoreClassicGame();
    utilityCanvas->Show();
}

void UIManager::OnSwitchModeAdventure() {
    BeginWindowSwitch(EWindowType::AdventureWindow);
    // Must run before SelectGame, while the record still names the classic game.
    RememberClassicGame();
    GameSwitchManager::SelectGame(EGameName::SnakeAdventure);
    PlayerDetailsManager::PlayerData()->noOfPawns = 2;
}

void UIManager::BeginWindowSwitch(EWindowType type) {
    // Set before SetCurrentMainWindowType, whose changed signal then tells QML of the lock as well
    // as of the new type. The unlock comes 0.8 seconds later and has to emit the signal itself.
    _windowButtonsLocked = true;
    const auto unlock = [this] {
        _windowButtonsLocked = false;
        emit changed();
    };
    GameWait::SimpleWait(this, unlock, windowButtonLockSeconds);
    SetCurrentMainWindowType(type);
    SetUp(EGameMode::Local);
    SetActive(cloudsObject, type == EWindowType::AdventureWindow);
    // The footer stays blocked until OnWindowOpened, so no tab can be pressed halfway through a
    // switch.
    DisableFooterTabs();
}

void UIManager::RememberClassicGame() {
    const EGameName game = PlayerDetailsManager::PlayerData()->gameName;
    // Adventure is left out so that the way back is kept: going from Ludo to Adventure stores
    // Ludo, and on the return the record says SnakeAdventure, which is skipped, so Ludo is chosen
    // again.
    if (game != EGameName::SnakeAdventure)
        _lastClassicGame = game;
}

// The classic window has no board for Adventure, so it goes back to the game that it showed last.
void UIManager::RestoreClassicGame() {
    RememberClassicGame();
    GameSwitchManager::SelectGame(_lastClassicGame);
}

void UIManager::OnWindowOpened(EWindowType type) {
    EnableFooterTabs();
    // Has to follow EnableFooterTabs, which frees the Home button too, although its page is the
    // one now open.
    footerTab->SetButtonInteractable(EFooterTab::Home, false);
    SetWindowType(type);
}

void UIManager::SetWindowType(EWindowType type) {
    GameManager::OpenWindowType = type;
    // The cast needs both enums to keep matching values: the classic window with light, the
    // adventure window with dark.
    emit OnModeChanged(static_cast<EThemeType>(type));
}

// Does not emit OnModeChanged, so the footer keeps its old Home page until the new window has
// opened.
void UIManager::SetCurrentMainWindowType(EWindowType type) {
    _currentWindowType = GameManager::OpenWindowType = type;
    emit changed();
}

void UIManager::SwitchGameMode(EGameName gameName) {
    RememberClassicGame();
    GameSwitchManager::SelectGame(gameName);
    if (_gameSwitchManager)
        _gameSwitchManager->SwitchModeWithGameName(gameName);
}

void UIManager::SetShopNotification(bool shown) {
    _shopNotification = shown;
    emit changed();
}

void UIManager::OnPawnSelectPressed() {
    MenuBackdrop::DropIn(pawnSkinPanel, backdrop, animationSpeed);
    // Called here for its lock alone: the tap that opened the panel cannot be followed at once by
    // one on the backdrop.
    onBackDropClick();
    DisableUtilityCanvas();
}

void UIManager::onBackDropClick() {
    MenuBackdrop::Lock(this, backdrop, backDropCoolDown);
}

void UIManager::BounceEffect(QQuickItem* rect) {
    AnchoredPosition::Slide(rect, Qt::Horizontal, 0, animationSpeed);
}

void UIManager::setColorIndex(int index) {
    _selectedPawnSkinIndex = index;
    emit changed();
}

void UIManager::OnConnectPressed() {
    if (!InternetConnectionTester::IsInternetConnectionAvailable())
        DialougeManager::ShowToastDialog("No internet connection");
    else if (KelvoPlugins::Login::IsLoggingIn())
        // Without a login there is nothing to connect with; the connection follows the login by itself.
        DialougeManager::ShowToastDialog("Logging in");
    else if (auto* socket = SocketHandler::GetInstance())
        socket->ConnectSocket();
}

void UIManager::AddGems() {
    // A negative deduction, so this adds a million gems.
    DeductGems(-1'000'000);
}

void UIManager::ResetGems() {
    using namespace KelvoPlugins;
    // Deducts as much as the reported balance, narrowed to the int that the socket call takes.
    DeductGems(static_cast<int>(Currency::GetCurrency(CurrencyConstants::GEMS_KEY, 0)));
}
