#pragma once

#include "board/arrangers/ABoardPosArranger.h"

#include <QVector3D>

/// Makes room for the characters that share a cell of an adventure map.
class AdventurePawnArranger : public ABoardPosArranger {
    Q_OBJECT
    QML_ELEMENT
public:
    struct Layout {
        QList<QVector3D> places;
        double scale = 1;
    };

    /// On a flat map: a line along the path, whose second place is `base`.
    static Layout InLine(int count, QVector3D base, QVector3D direction);
    /// On a solid map: a small square on the ground.
    static Layout InSquare(int count, QVector3D cell);

    void ArrangePawnInBoard(int arrangePos) override;
};
