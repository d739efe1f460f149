#pragma once

#include "engine/scene/SceneComponent.h"
#include "online/protocol/RoomRecords.h"

namespace Networking {

/// Resumes an online game that is still running when the player is back in the main menu. Lives for the whole run.
class PreviousOnlineGameChecker : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static bool IsPreviousOnlineGameSaved();

    /// Loads the game's scene once the room's profiles are there.
    void ContinuePreviousGame();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void CheckForPreviousGame();
    void HandleAnswer(const ReconnectInfo& record);
    void TryLoadingPreviousGame();
    void HandleSceneLoaded(int index);
    void HandleSeatsAnnounced();
    /// Once the change of scene no longer covers the board.
    void AskToContinue();

    EGameName _gameName{};
    QString _roomName;
    bool _tryingToloadPreviousGame = false;
    /// A saved game's room check is out: the game scene rejoins the room when its seats are ready.
    bool loadingPreviousOnlineGame = false;
    /// A resume is set up: the game scene that it loads asks once whether to go on.
    bool previousOnlineGameLoadd = false;
    /// The question waits for the cover of the scene change to go.
    QMetaObject::Connection _askWhenUncovered;
};

} // namespace Networking

using Networking::PreviousOnlineGameChecker;
