#pragma once

#include "economy/ads/AdScript.h"
#include "foundation/objects/SingletonBehaviour.h"

namespace Ads {

/// Asks for an ad when a match starts, restarts or is left, and for a banner in every scene.
class AdsShower : public SingletonBehaviour<AdsShower> {
    Q_OBJECT
    QML_ELEMENT
    /// Shown while an interstitial is coming or up.
    Q_PROPERTY(QQuickItem* adTransitionPanel MEMBER adTransitionPanel)
public:
    void ShowAdBeforeStartingGame();
    void ShowAdForRestart();
    void ShowAdForGameExit();
    void ShowBannerAds();
    static EAdLoadType GetCurrentAdLoadType();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void HandleSceneLoadRequested(int index);
    void HoldOfflineMatch();
    void ReleaseOfflineMatch();

    QPointer<QQuickItem> adTransitionPanel;
    QPointer<AdScript> _adScript;
    std::optional<float> _timeScaleBeforeAd;
};

} // namespace Ads
