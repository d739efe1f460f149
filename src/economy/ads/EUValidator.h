#pragma once

#include "engine/scene/SceneComponent.h"

#include <optional>

namespace Ads {

/// Finds out, once per installation, whether ads must be non-personalised here. It also starts analytics, crash reports
/// and the remote configuration once the player has accepted the privacy policy.
class EUValidator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static EUValidator* GetInstane();

    /// Also true for as long as the answer is unknown.
    bool IsInEu() const { return _isInEu; }
    /// To be called when the player accepts the privacy policy.
    void StartActions();

    /// Holds back the engine's own reports until the player has accepted the privacy policy. Runs before the first
    /// scene.
    static void InitStepOne();
    /// Ends the engine's performance reports.
    static void DisableAnalyticsCompletely();

    /// What the consent service's reply says; nothing if it does not.
    static std::optional<bool> ReadAnswer(const QString& body);

protected:
    void OnStart() override;

private:
    void CheckForEu();
    void SetEuData();

    bool _isInEu = true;
    bool isActionStarted = false;
};

} // namespace Ads
