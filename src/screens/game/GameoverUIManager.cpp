/*
 * Leads the end of a match from the handler's game-over event to the buttons that start the next
 * one. OnCreate does the wiring; OnGameComplete then filters the ranking, counts a win towards the
 * review prompt, fills the rows and starts the Reveal coroutine, with particle bursts beside it.
 * The win is counted before Reveal asks for the review, and the rows are filled before they are
 * scaled in. Rewards come by a socket event of their own and go to the property QML reads. Restart
 * only emits a signal, whose receiver has to act.
 */
#include "screens/game/GameoverUIManager.h"

#include "board/saves/OnBoardingChecker.h"
#include "economy/review/InAppReviewManager.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/Constant.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/hubs/GameStateEvent.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/panels/AnchoredPosition.h"
#include "foundation/telemetry/CrashLog.h"
#include "foundation/timing/GameWait.h"
#include "match/over/GameOverHandler.h"
#include "match/seats/PlayerInformationShowerUI.h"
#include "online/MultiplayerStatus.h"
#include "online/resume/ReconnectionHandler.h"
#include "online/socket/SocketHandler.h"
#include "services/profile/Profile.h"

using InAppReview::InAppReviewManager;

namespace {

constexpr double animTime = 0.3;
constexpr double footerDelay = 2;
constexpr double particleInterval = 2;
constexpr double particleLife = 3;
constexpr int particleRepeats = 100;

Tween PopIn(QQuickItem* item) {
    return Tweens::Scale(item, 1, animTime).SetEase(QEasingCurve::InBack);
}

bool CanRematch() {
    return CurrentGame::IsThisOnlineMode() && MultiplayerStatus::CurrentRoomInfo();
}

// Offline every human seat counts as local. Online the profile's id decides, and without a loaded
// profile no seat does.
bool IsLocalPlayer(const APlayer& seat) {
    if (!CurrentGame::IsThisOnlineMode())
        return seat.IsHuman();
    const auto own = KelvoPlugins::Profile::GetMyProfileData();
    return own && own->id == seat.GetInfo().playerId;
}

} // namespace

bool GameoverUIManager::ShowsCoins() {
    return CurrentGame::IsThisOnlineMode();
}

void GameoverUIManager::OnCreate() {
    GameManager::SetGameOver(false);
    if (const auto* handler = FindComponent<GameOverHandler>())
        connect(handler, &GameOverHandler::OnGameOverEvent, this, &GameoverUIManager::OnGameComplete);
    else
        Log::Error("GameOver Handler Not Found !! , try putting it on main scene");
    if (const SocketHandler* socket = SocketHandler::GetInstance()) {
        connect(socket, &SocketHandler::roomNotFoundEvent, this, &GameoverUIManager::OnNoRoomFound);
        connect(socket, &SocketHandler::gameOverRewardEvent, this, &GameoverUIManager::SetRewards);
    }
    // The players leave the finished room soon after the end, before anyone asks for a rematch.
    connect(GameManager::Events(), &GameManager::onGameComplete, this, [this] { _canRematch = CanRematch(); });
    if (!CanRematch())
        CrashLog::SetKeyValueLog("rematch", "Couldn't rematch ,multiplayerStatus has no room");
}

void GameoverUIManager::Restart() {
    // The remembered flag covers a room already left, the fresh check one still open; offline
    // CanRematch is false, which leads to a plain restart.
    _canRematch || CanRematch() ? emit rematchRequested() : emit restartRequested();
}

void GameoverUIManager::ContinueGame() {
    GameManager::ResumeGame();
    SetActive(_gameOverPanel, false);
}

void GameoverUIManager::OnGameComplete(const PlayerList& players) {
    PlayerList ranked = players;
    // Empty seats go first, so that place 0 is the best seated player and the rows have no gaps:
    // of A, null, B there remain A, B.
    ranked.removeIf([](const APlayer* seat) { return !seat || !seat->IsSeated(); });
    const APlayer* winner = ranked.value(0);
    const QString mode = EnumName(CurrentGame::GetCurrentGameMode());
    if (!winner) {
        // A match that the server ended without a result has no winner to show or to count.
        Log::Info("Game complete without a result");
        OnNoRoomFound();
        return;
    }

    CheckForRatingPanel(*winner);
    Log::Info("Game complete , show Game over panel");
    TelemetryInit::AnalyticsLog("OnGameCompleted", Constant::GameMode, mode);
    if (GameStateEvent* events = GameStateEvent::GetInstance())
        events->NotifyGameOver();

    SetActive(_playerLeftUI, false);
    FillRows(ranked);
    SetActive(_gameOverPanel, true);
    // Only rows with a player are waited for: with two players and four rows, two are revealed.
    StartRoutine(Reveal(std::min(ranked.size(), _rows.size())));
    // A burst every 2 s that lives 3 s makes two overlap for a second; after 100 of them the
    // spawning ends.
    GameWait::Repeat(
        this, [this] { SpawnParticle(); }, 0, particleInterval, particleRepeats);

    TelemetryInit::AnalyticsLog("GAME_COMPLETED",
                                {{"GAME_MODE", mode}, {"WINNER_TYPE", EnumName(winner->GetInfo().playerType)}});
}

void GameoverUIManager::FillRows(const PlayerList& ranked) {
    // Runs over the rows rather than the players: past the end of the ranking value() gives null,
    // which switches the spare row off.
    for (qsizetype place = 0; place < _rows.size(); ++place) {
        const APlayer* seat = ranked.value(place);
        SetActive(_rows[place], seat != nullptr);
        if (auto* card = GetComponent<PlayerInformationShowerUI>(_rows[place]); card && seat) {
            card->FillUserInfo(*seat);
            card->SetPlayerName(seat->GetInfo().playerName);
        }
    }
}

// Each co_await holds the next step until its tween is done: with three rows the title starts
// after 0.9 s and the footer buttons after 3.5 s. Tweens that are not awaited, the title's fade
// and the footer buttons, run side by side.
Routine GameoverUIManager::Reveal(qsizetype rowCount) {
    for (qsizetype place = 0; place < rowCount; ++place)
        co_await PopIn(_rows[place]);

    SetActive(_trophyHolder, true);
    Tweens::Fade(_winnerTextHolder, 1, animTime);
    co_await AnchoredPosition::Slide(_winnerTextHolder, Qt::Vertical, 5, animTime).SetEase(QEasingCurve::InBack);

    InAppReviewManager::Instance()->AskForReview();
    co_await PopIn(_restartButton);
    co_await Seconds(footerDelay);
    for (QQuickItem* button : std::as_const(_footerButtons))
        PopIn(button);
}

void GameoverUIManager::SpawnParticle() {
    const QVariantMap spot{{"x", Random::Value() * _particleArea->width()},
                           {"y", Random::Value() * _particleArea->height()}};
    if (QQuickItem* burst = Instantiate(_gameOverParticle, _particleArea, spot))
        Clock::After(particleLife, {burst, [burst] { Destroy(burst); }});
}

void GameoverUIManager::CheckForRatingPanel(const APlayer& winner) {
    InAppReviewManager* review = InAppReviewManager::Instance();
    // Wins do not count while the first-time reward is still open, nor once the review has been
    // shown.
    if (review->IsReviewAlreadyShown() || OnBoardingChecker::Instance()->Data().firstTimeRewardAvailable) {
        Log::Error("Cannot show review panel because condition didn't apply");
        return;
    }
    if (!IsLocalPlayer(winner))
        return;
    // Counted before the check, so that this very win can complete the streak.
    review->AddGameWonToPrefs();
    if (!review->IsGameWonStreakCompleted()) {
        Log::Info("Cannot show app rating due to condition not completed");
        return;
    }
    Log::Info("SHOW APP RATING");
    review->InitializeReviewManager();
}

void GameoverUIManager::SetRewards(const Networking::GameFinishReward& reward) {
    _wonCoinsTxt.clear();
    // Takes at most one share per player. With a total of 200, a share of 0.75 reads +150 before
    // the sprite tag; the format keeps up to seven significant digits and drops trailing zeros.
    for (const float share : reward.coinPercentage.mid(0, reward.players.size()))
        _wonCoinsTxt.append(QString("+%1 <sprite=0>").arg(QString::number(reward.totalMoney * share, 'g', 7)));
    emit rewardsChanged();
}

void GameoverUIManager::OnNoRoomFound() {
    // An offline match without a winner also comes through here and needs no panel.
    if (!CurrentGame::IsThisOnlineMode())
        return;
    Log::Error("Show game complete dialogue / error");
    if (_roomNotFoundPanel)
        _roomNotFoundPanel->Open();
    // There is no room to wait for any more.
    if (auto* reconnection = FindComponent<Networking::ReconnectionHandler>())
        reconnection->DisableReconnectingPanel();
}
