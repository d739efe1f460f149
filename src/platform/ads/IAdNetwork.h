#pragma once

#include "engine/core/Callback.h"

#include <QMap>
#include <QObject>

#include <memory>

enum class AdFormat { Interstitial, Rewarded };

struct AdRequest {
    QMap<QString, QString> extras;
};

/// A loaded interstitial or video. It can be shown once.
class IFullScreenAd : public QObject {
    Q_OBJECT
public:
    virtual bool CanShow() const = 0;
    /// Leads to `opened` and later `closed`, or else to `failedToOpen`.
    virtual void Show() = 0;
    virtual QString ResponseInfo() const = 0;

signals:
    void opened();
    /// A video has been watched for long enough. Comes before `closed`.
    void rewardEarned();
    void closed();
    void failedToOpen(const QString& error);
};

/// A banner as wide as the screen. It leaves the screen when it is destroyed.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The advertising service. Its callbacks and signals come on the main thread, never inside the call that causes them.
class IAdNetwork {
public:
    /// The ad, or null and the reason.
    using LoadCallback = Callback<std::shared_ptr<IFullScreenAd>, QString>;

    /// The service of this platform.
    static IAdNetwork& Instance();

    virtual void Initialize(Callback<> onDone) = 0;
    virtual void Load(AdFormat format, const QString& unitId, const AdRequest& request, LoadCallback onLoaded) = 0;
    virtual std::unique_ptr<IBannerView> CreateBanner(const QString& unitId, bool atTop) = 0;

protected:
    ~IAdNetwork() = default;
};
