/*
 * Shows queued promotional popups in answer to events such as the opening of the main menu. Remote
 * config appends records to the queue; a trigger sets the wanted type and tries the head record,
 * whose bundle is downloaded and turned into a popup in the spawn area. Closing a popup tries the
 * next record if it has the same type.
 */
#include "screens/popups/PopupController.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/hubs/PopupEvents.h"
#include "tools/bundles/AssetBundleInfoConverter.h"
#include "tools/bundles/AssetBundleLoader.h"
#include "tools/remote/RemoteConfigManager.h"

using namespace Downloader::BundleDownloader::Scripts;

void PopupController::OnCreate() {
    const auto triggers = [this](auto event, EPopupType type) {
        connect(PopupEvents::Events(), event, this, [this, type] { Trigger(type); });
    };
    triggers(&PopupEvents::OnMainMenuOpened, EPopupType::HomePopup);
    triggers(&PopupEvents::OnShopPressed, EPopupType::ShopPopup);
    triggers(&PopupEvents::OnDailyRewardCollected, EPopupType::InventoryPopup);
    triggers(&PopupEvents::OnAdRewardCollected, EPopupType::InventoryPopup);

    connect(RemoteConfigManager::GetInstance(), &RemoteConfigManager::onGamePopupsUpdated, this,
            &PopupController::OnGamePopupUpdated);
    // The controller outlives the scene, but a popup must not follow the player into a match.
    connect(SceneManager::Events(), &SceneManager::sceneUnloaded, this, &PopupController::RemovePopup);
}

void PopupController::OnGamePopupUpdated(const QString& json) {
    if (const auto records = Json::Read<QList<PopupDto>>(json))
        _popupsQueue.append(*records);
    else
        Log::Warning("The list of popups is unreadable");
}

void PopupController::Trigger(EPopupType type) {
    currentPopUpType = type;
    ShowPopUpFromQueue();
}

void PopupController::ShowPopUpFromQueue() {
    if (_popupsQueue.isEmpty())
        return;
    // Only the head is considered, and it leaves the queue when both the draw and the type fit. A
    // shop record there holds back a home record behind it until it has been taken.
    const PopupDto& head = _popupsQueue.head();
    if (GetShowRateByPercentage(head.showPercentage) && head.PopupType == currentPopUpType)
        DownloadAssetBundle(_popupsQueue.dequeue());
}

bool PopupController::GetShowRateByPercentage(float percent) {
    // With a rate of 30, a draw of 30 passes and one of 31 does not.
    return static_cast<float>(Random::Range(0, 100)) <= percent;
}

void PopupController::DownloadAssetBundle(const PopupDto& record) {
    const auto show = [this](const BundleInfoPtr& bundle) {
        Log::Info("Assets bundle loaded");
        AssetBundleLoader::ShowAllLoadedObjectsName();
        GenerateInUI(bundle->bundleName);
    };
    // The record has already left the queue, so a failed download is logged and not tried again.
    const auto drop = [](Downloader::EDownloadErrorType error, const BundleInfoPtr& bundle) {
        Log::Info("Assets bundle failed " + NameOf(error) + ' ' + Json::Write(bundle));
    };
    // A bundle that arrives after the scene has gone comes too late.
    const Callback<BundleInfoPtr> onLoaded(SceneManager::SceneRoot(), Callback<BundleInfoPtr>(this, show));
    AssetBundleLoader::LoadThisAssetBundleWithoutStatus(
        {AssetBundleInfoConverter::ConvertToDownloader(record.assetBundle), onLoaded, {this, drop}});
}

void PopupController::GenerateInUI(const QString& bundleName) {
    // Downloads can overlap; one that finishes while a popup is open is not shown.
    if (isPopupActive)
        return;
    const TemplatePtr content = AssetBundleLoader::GetLoadedObject(bundleName);
    if (!content) {
        Log::Warning("The popup bundle has no template named " + bundleName);
        return;
    }

    SetActive(popupSpawnArea, true);
    currentPopUp = GetComponent<Popup>(Instantiate(popupTemplate, popupSpawnArea));
    if (!currentPopUp)
        return;
    connect(currentPopUp, &Popup::closeRequested, this, &PopupController::ClosePopup);
    currentPopUp->SetContent(*content);
    currentPopUp->ShowPopUp();
    isPopupActive = true;
}

void PopupController::ClosePopup() {
    // Removal comes first because it clears isPopupActive, which would turn the following popup
    // away.
    RemovePopup();
    CheckTypeBeforeClosing();
}

// Also run when a scene unloads, and in that case the queue is not tried for a successor.
void PopupController::RemovePopup() {
    isPopupActive = false;
    if (currentPopUp)
        Destroy(currentPopUp->Item());
}

void PopupController::CheckTypeBeforeClosing() {
    // The type compared is that of the latest trigger. With an empty queue or another type at the
    // head, the spawn area is switched off.
    if (!_popupsQueue.isEmpty() && _popupsQueue.head().PopupType == currentPopUpType)
        ShowPopUpFromQueue();
    else
        SetActive(popupSpawnArea, false);
}
