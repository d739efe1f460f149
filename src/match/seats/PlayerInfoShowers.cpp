/*
 * Fills a seat's card by asking the seat's provider components for the name, picture and progress,
 * and repaints it when progress changes or the match starts. Answers come through callbacks, so
 * the name is kept here and painted together with the progress. The card is checked at each paint,
 * because a seat may have none. The classic and adventure kinds differ in how they get their card,
 * what they refresh at the start and how they space the percent sign.
 */
#include "match/seats/PlayerInfoShowers.h"

#include "board/turns/TurnHandlerProvider.h"
#include "foundation/match/CurrentGame.h"
#include "match/seats/IRoomProfiles.h"
#include "match/seats/SeatFacts.h"

// The component must sit inside an APlayer item, as the result is dereferenced unchecked.
APlayer& APlayerInfoShower::Seat() const {
    return *GetComponentInParent<APlayer>(Item());
}

void APlayerInfoShower::OnStart() {
    _progressCalculator = GetComponentInParent<ProgressCalculator>(Item());
    _turnHandler = TurnHandlerProvider::Current();
    RegisterEvents();

    // Offline the providers can answer at once. Online the request is deferred, and it is skipped
    // when the scene has no IRoomProfiles.
    if (!CurrentGame::IsThisOnlineMode())
        InitializeNameAndProfileImage();
    else if (FindComponent<IRoomProfiles>())
        Invoke(
            "InitializeNameAndProfileImage", [this] { InitializeNameAndProfileImage(); }, 1);
}

void APlayerInfoShower::RegisterEvents() {
    // Dropping old connections first lets this run again without each event arriving twice.
    UnRegisterEvents();
    if (_progressCalculator)
        connect(_progressCalculator, &ProgressCalculator::ProgressUpdateEvent, this,
                &APlayerInfoShower::OnProgressUpdated);
    if (_turnHandler)
        connect(_turnHandler, &ITurnHandler::GameStartEvent, this, &APlayerInfoShower::OnGameStarted);
}

void APlayerInfoShower::UnRegisterEvents() {
    if (_progressCalculator)
        disconnect(_progressCalculator, nullptr, this, nullptr);
    if (_turnHandler)
        disconnect(_turnHandler, nullptr, this, nullptr);
}

void APlayerInfoShower::InitializeNameAndProfileImage() {
    if (!Seat().IsSeated())
        return;
    GetComponentInParent<PlayerNameProvider>(Item())->GetProfileName({this, &APlayerInfoShower::ShowName});
    RefreshImage();
}

void APlayerInfoShower::RefreshImage() {
    if (!Seat().IsSeated())
        return;
    const auto show = [this](const Sprite& picture) {
        if (_card)
            _card->SetPlayerProfileImage(picture, Seat());
    };
    GetComponentInParent<PlayerProfileImageProvider>(Item())->GetPlayerImage({this, show});
}

void APlayerInfoShower::ShowName(const QString& name) {
    _playerName = name;
    Seat().SetPlayerName(name);
    // GetCurrentProgress also emits ProgressUpdateEvent, but not for a seat without pawns; this
    // direct call paints the name there too.
    OnProgressUpdated(GetComponentInParent<ProgressCalculator>(Item())->GetCurrentProgress());
}

void APlayerInfoShower::OnProgressUpdated(float progress) {
    if (!_card || !Seat().IsSeated())
        return;
    _card->SetPlayerName(_playerName);
    // One decimal is kept, so 33.333 reads "33.3%" on a classic card and "33.3 %" on an adventure
    // one.
    _card->SetPlayerProgress(QString::number(progress, 'f', 1) + _percentSign);
}

void ClassicPlayerInfoShower::HandleProfileDownloaded(const QString& id, const QString& name) {
    // The id goes in first because the providers look the player up by it; the name serves as
    // their fallback.
    Seat().GetInfo().playerId = id;
    Seat().SetPlayerName(name);
    InitializeNameAndProfileImage();
}

void AdventurePlayerInfoShower::OnStart() {
    // The card must be found before the base class starts, since offline that fills it
    // immediately. Turn index 2 takes the item named seatCard_2, even if it is inactive.
    if (!_card && Seat().IsSeated()) {
        const QString wanted = QString("seatCard_%1").arg(Seat().turnIndex);
        for (PlayerInformationShowerUI* card : FindComponents<PlayerInformationShowerUI>(Inactive::Include)) {
            if (card->Item()->objectName() == wanted)
                _card = card;
        }
    }
    APlayerInfoShower::OnStart();
}
