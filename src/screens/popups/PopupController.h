#pragma once

#include "screens/popups/Popup.h"
#include "screens/popups/PopupDto.h"

#include <QQmlComponent>
#include <QQueue>

/// Queues the remotely configured popups and shows the first in line when its moment and its chance come.
class PopupController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* popupSpawnArea MEMBER popupSpawnArea)
    Q_PROPERTY(QQmlComponent* popupTemplate MEMBER popupTemplate)
public:
    /// Appends the records of a JSON array.
    void OnGamePopupUpdated(const QString& json);

    void ShowPopUpFromQueue();
    void ReleasePopup(const PopupDto& record) { DownloadAssetBundle(record); }
    void DownloadAssetBundle(const PopupDto& record);
    void GenerateInUI(const QString& bundleName);
    void ClosePopup();

    /// True when a number drawn from 0 to 99 is not above `percent`.
    static bool GetShowRateByPercentage(float percent);

protected:
    void OnCreate() override;

private:
    void Trigger(EPopupType type);
    void CheckTypeBeforeClosing();
    void RemovePopup();

    QPointer<QQuickItem> popupSpawnArea;
    QPointer<QQmlComponent> popupTemplate;
    QPointer<Popup> currentPopUp;
    QQueue<PopupDto> _popupsQueue;
    EPopupType currentPopUpType = EPopupType::HomePopup;
    bool isPopupActive = false;
};
