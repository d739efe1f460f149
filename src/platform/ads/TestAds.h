/*
 * Declares the singleton that is both the ad network for the game and the source of properties for
 * the QML screens. Full-screen ads report through changed and banners through bannerChanged, so
 * code that alters a field must emit the signal named in its property.
 */
#pragma once

#include "engine/time/Routine.h"
#include "platform/ads/IAdNetwork.h"

#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// Stands in for the advertising service, and tells the "Test" screens what to draw. Without a network its ads neither
/// load nor open.
class TestAds : public QObject, public IAdNetwork {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool open READ IsOpen NOTIFY changed)
    Q_PROPERTY(bool video MEMBER _isVideo NOTIFY changed)
    Q_PROPERTY(bool personalised MEMBER _isPersonalised NOTIFY changed)
    Q_PROPERTY(int videoLength MEMBER videoLength CONSTANT)
    /// Until the video has earned its reward.
    Q_PROPERTY(int secondsLeft MEMBER _secondsLeft NOTIFY changed)
    Q_PROPERTY(bool bannerShown MEMBER _isBannerShown NOTIFY bannerChanged)
    Q_PROPERTY(bool bannerAtTop MEMBER _isBannerAtTop NOTIFY bannerChanged)
public:
    static constexpr int videoLength = 5;

    static TestAds* Instance();
    static TestAds* create(QQmlEngine*, QJSEngine*);

    void Initialize(Callback<> onDone) override;
    void Load(AdFormat format, const QString& unitId, const AdRequest& request, LoadCallback onLoaded) override;
    std::unique_ptr<IBannerView> CreateBanner(const QString& unitId, bool atTop) override;

    bool IsOpen() const { return _shown != nullptr; }
    Q_INVOKABLE void Close();

signals:
    void changed();
    void bannerChanged();

private:
    // Both are defined in the source file, so users meet them only through their interfaces.
    class Ad;
    class Banner;

    TestAds() = default;
    void Open(const std::shared_ptr<Ad>& ad);
    Routine PlayVideo();

    // Null while no ad is open; IsOpen rests on this alone.
    std::shared_ptr<Ad> _shown;
    RoutineHandle _playing;
    // Runs from videoLength to 0 and, like the two flags below, keeps its last value after Close
    // until another ad opens.
    int _secondsLeft = 0;
    bool _isVideo = false;
    bool _isPersonalised = false;
    bool _isBannerShown = false;
    bool _isBannerAtTop = false;
};
