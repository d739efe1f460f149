/*
 * Exposes three result texts that share one signal and show "0" until the first successful
 * drawing.
 */
#pragma once

#include "engine/scene/SceneComponent.h"

/// The player's own results in one game mode, as texts.
class PlayerStats_UI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString gameMode MEMBER gameMode)
    Q_PROPERTY(QString gamesPlayed MEMBER _gamesPlayed NOTIFY changed)
    Q_PROPERTY(QString gamesWon MEMBER _gamesWon NOTIFY changed)
    Q_PROPERTY(QString winRatio MEMBER _winRatio NOTIFY changed)
signals:
    void changed();

protected:
    void OnStart() override;

private:
    void Draw();

    // Read at each drawing; a change made later shows with the next profile update.
    QString gameMode = "Classic";
    QString _gamesPlayed = "0";
    QString _gamesWon = "0";
    QString _winRatio = "0";
};
