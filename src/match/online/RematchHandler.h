#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/match/MatchEnums.h"

#include <QPointer>

/// Plays an online game again: a game scene's handler remembers the finished room, and the main menu's joins anew.
class RematchHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pending READ isRematchAvailable NOTIFY pendingChanged)
public:
    static bool isRematchAvailable() { return _isRematchAvailable; }
    /// A public rematch has opened the online window and is about to search.
    static bool IsStartingSearch() { return !_startingSearch.isNull(); }

    /// Goes to the main menu with the rematch pending.
    Q_INVOKABLE void PrepareRematch();
    void CheckForRematch();
    Q_INVOKABLE void StopRematch();

signals:
    void pendingChanged();
    // What the main menu does for it: open the online window, then the search; or join a room by its code.
    void onlineWindowRequested(GameNames::EGameName gameName);
    void searchRequested();
    void privateRematch(GameNames::EGameName gameName, const QString& roomName);

protected:
    void OnCreate() override;
    void OnStart() override { CheckForRematch(); }

private:
    struct RematchInfo {
        QString rematchRoom;
        EGameName gameName;
        int totalPlayer;
        bool isPublic;
        int betAmount;
    };

    static void LogPreparation();
    void RememberRoom();
    void KeepCheckingForRematch();
    void StartRematch();
    void StartPublicRematch(const RematchInfo& info);
    void SetPending(bool pending);

    static inline std::optional<RematchInfo> _rematchInfo;
    static inline bool _isRematchAvailable = false;
    static inline QPointer<RematchHandler> _startingSearch;
    int _totalRematchRetry = 0;
};
