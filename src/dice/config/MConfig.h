#pragma once

#include "engine/scene/SceneComponent.h"
#include "platform/json/Json.h"

#include <optional>

/// An older tuning of captures in Ludo.
struct MData {
    struct More {
        bool use = false;
        int min = 5;
        int max = 9;
        JSON_RECORD(use, min, max)
    };

    More more;
    bool halfKill = false;
    int noKillRate = 25; ///< In percent.
    JSON_RECORD(more, halfKill, noKillRate)
};

/// Downloads, checks and caches the `MData` document. In test mode, which is the default, it does nothing.
class MConfig : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isTestMode MEMBER _isTestMode)
    /// Fetches from the test address rather than the live one.
    Q_PROPERTY(bool testConfigData MEMBER _testConfigData)
public:
    static inline QString MConfigTestUrl;
    static inline QString MConfigUrl;

    /// The one that started last, if there is one.
    static MConfig* GetInstance();

    /// Applies and caches a document, unless it is unreadable or its band is out of bounds.
    void SetMConfigData(const QString& dataString);
    void FetchMConfigData();

    std::optional<MData> mConfigData;

protected:
    void OnStart() override;

private:
    static inline QPointer<MConfig> _instance;

    bool _isTestMode = true;
    bool _testConfigData = false;
};
