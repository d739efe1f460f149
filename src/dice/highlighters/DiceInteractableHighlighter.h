#pragma once

#include "dice/highlighters/DiceMarker.h"
#include "dice/view/DieCube.h"

/// Turns a waiting cube square to the viewer and puts stars in place of its numbers.
class DiceInteractableHighlighter : public LocalDiceMarker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DieCube* diceRenderer MEMBER _diceRenderer REQUIRED)
    Q_PROPERTY(QVector3D idleRotation MEMBER _idleRotation)
    /// The cube's scale, and its offset in world units, while it waits.
    Q_PROPERTY(double modelScaleWhileIdle MEMBER _modelScaleWhileIdle)
    Q_PROPERTY(QVector3D posOffset MEMBER _posOffset)
protected:
    void ShowWaitingLook(bool waiting) override;
    virtual DieCube::Material RollingMaterial() const { return DieCube::Numbers; }

    DieCube* Cube() const { return _diceRenderer; }

private:
    QPointer<DieCube> _diceRenderer;
    QVector3D _idleRotation{270, -180, 0};
    double _modelScaleWhileIdle = 1;
    QVector3D _posOffset;
};

/// The same for a cube that rolls blank.
class DiceInteractableHighlighter_Particle : public DiceInteractableHighlighter {
    Q_OBJECT
    QML_ELEMENT
protected:
    /// A value that has been put on show without a roll stays readable.
    DieCube::Material RollingMaterial() const override {
        return Cube()->CurrentMaterial() == DieCube::Numbers ? DieCube::Numbers : DieCube::Blank;
    }
};
