/*
 * Publishes a seat's holder colour to QML after a delay of 0.2. The colour is read when the wait
 * ends, so it is the one the seat has by then. The colour and the ready flag change before their
 * shared signal is emitted, so a view never sees ready with the initial colour 0.
 */
#pragma once

#include "board/seats/APlayer.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/timing/GameWait.h"

/// Gives a seat's pawn holder the seat's colour, a moment after the seat starts.
class PlayerHolderChanger : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showPawnHolder MEMBER _showPawnHolder NOTIFY holderChanged)
    /// The colour of the holder, as an EPlayerColor.
    Q_PROPERTY(int holderColor MEMBER _holderColor NOTIFY holderChanged)
    Q_PROPERTY(bool ready MEMBER _ready NOTIFY holderChanged)
public:
    // A seat without a chosen colour gets the red holder.
    static EPlayerColor GetHolderAccordingToColor(EPlayerColor color) {
        return color == EPlayerColor::Unselected ? EPlayerColor::Red : color;
    }

    void SetHolderImage() {
        // Without a seat on the same item, ready stays false and no signal is sent.
        const APlayer* seat = GetComponent<APlayer>(Item());
        if (!seat)
            return;
        Log::Info("player holder initialized");
        _holderColor = static_cast<int>(GetHolderAccordingToColor(seat->GetInfo().playerColor));
        _ready = true;
        emit holderChanged();
    }

signals:
    void holderChanged();

protected:
    void OnStart() override {
        GameWait::Wait(
            this, "SetHolderImage", [this] { SetHolderImage(); }, 0.2);
    }

private:
    bool _showPawnHolder = true;
    int _holderColor = 0;
    bool _ready = false;
};
