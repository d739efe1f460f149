#pragma once

#include "services/config/AllJsonDto.h"

#include <QObject>

namespace KelvoPlugins {

/// Announces that this version of the app must, or should, be updated.
class GameUpdateChecker : public QObject {
    Q_OBJECT
public:
    static GameUpdateChecker* Events();
    static void CheckIfUpdateRequired(const AllJsonDto& document);

signals:
    void onHardUpdateRequired();
    void onSoftUpdateRequired();
};

} // namespace KelvoPlugins
