/*
 * Mirrors the ad-free flag of the player's own profile into a property, once at start and again
 * with each update or fetch signal.
 */
#pragma once

#include "engine/scene/SceneComponent.h"
#include "services/profile/Profile.h"

/// Tells the offer card whether the player is ad-free already.
class AdFreeUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool adFree MEMBER _adFree NOTIFY changed)
public:
    void SetAdFree(bool isAdFree) {
        _adFree = isAdFree;
        emit changed();
    }

signals:
    void changed();

protected:
    void OnStart() override {
        using KelvoPlugins::Profile;
        const auto takeIfOwn = [this](const KelvoPlugins::ProfilePtr& profile) {
            // Both signals pass through this filter, so another player's profile, or a null one,
            // leaves the flag as it was.
            if (profile && Profile::IsThisMyProfile(*profile))
                SetAdFree(profile->adfree);
        };
        connect(Profile::Events(), &Profile::OnPlayerProfileUpdated, this, takeIfOwn);
        connect(Profile::Events(), &Profile::OnProfileFetched, this, takeIfOwn);
        takeIfOwn(Profile::GetMyProfileData());
    }

private:
    bool _adFree = false;
};
