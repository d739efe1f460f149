#pragma once

#include "engine/scene/SceneObjects.h"
#include "foundation/match/PlayerData.h"

#include <array>

struct PawnInformation {
    int currentBoardIndex = -1;
    bool insideBoard = false;
    bool gameCompleted = false;
    JSON_RECORD(currentBoardIndex, insideBoard, gameCompleted)
};

/// The pawns of one seat.
struct AllPawnsInfo {
    bool isEmpty = true;
    std::vector<PawnInformation> pawnInfo;
    JSON_RECORD(isEmpty, pawnInfo)
};

/// The earlier form of a saved game; `GameStateSaver` keeps the present one.
struct GameStateData {
    GameStateData() = default;
    GameStateData(PlayerData playerData, int totalPawns) : myPlayerData(std::move(playerData)) {
        for (AllPawnsInfo& seat : pawnsInfos)
            seat.pawnInfo.resize(std::max(totalPawns, 0));
    }

    int currentSaveVersion = -1;
    EPlayerColor lastPlayerColor = EPlayerColor::Red;
    PlayerData myPlayerData;
    std::array<AllPawnsInfo, PlayerData::seatCount> pawnsInfos;
    std::vector<EPlayerColor> gameCompletePlayers;
    JSON_RECORD(currentSaveVersion, lastPlayerColor, myPlayerData, pawnsInfos, gameCompletePlayers)
};

/// Holds the version number for that form. A second one removes itself.
class SaveVersion : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currrentSaveVersion MEMBER currrentSaveVersion)
public:
    static SaveVersion* Instance() { return _instance; }

    int currrentSaveVersion = 0;

protected:
    void OnStart() override {
        if (_instance)
            Destroy(this);
        else
            _instance = this;
    }

private:
    static inline QPointer<SaveVersion> _instance;
};
