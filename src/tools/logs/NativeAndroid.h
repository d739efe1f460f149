#pragma once

#include "foundation/dialogs/DialougeManager.h"
#include "services/config/Config.h"

namespace Logger::Scripts {

enum class EToastLength { LengthShort, Lengthlong };

/// What the developer tools ask of the phone. A desktop has no package to read and uses the app's own toast.
class NativeAndroid {
public:
    static void ShowToast(const QString& message, EToastLength /*length*/ = EToastLength::Lengthlong) {
        DialougeManager::ShowToastDialog(message);
    }

    static QString GetToastType(EToastLength length) {
        return length == EToastLength::Lengthlong ? "LENGTH_LONG" : "LENGTH_SHORT";
    }

    static QString GetVersionName() { return "VersionUnIdentified"; }
    static int GetVersionCode() { return KelvoPlugins::Values::Config::currentversion; }
};

} // namespace Logger::Scripts
