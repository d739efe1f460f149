#pragma once

#include "economy/inventory/InventoryAPI.h"
#include "engine/scene/SceneComponent.h"
#include "screens/inventory/InventoryItem_UI.h"
#include "services/pictures/ImageHandler.h"

/// Presents an item that the player has just bought.
class InventoryRewardHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// For an item whose picture cannot be had.
    Q_PROPERTY(QUrl defaultImage MEMBER defaultImage)
    Q_PROPERTY(QUrl rewardImage MEMBER rewardImage NOTIFY changed)
    Q_PROPERTY(QString rewardTitle MEMBER rewardTitle NOTIFY changed)
public:
    void ShowReward(const KelvoPlugins::InventoryEntryPtr& entry) {
        rewardTitle = entry->item.title;
        // A board is shown as its cell and its preview show it, in the game that is selected.
        rewardImage = InventoryItem_UI::BoardPicture(entry);
        const auto show = [this, request = ++_latestRequest](const QUrl& picture) {
            if (request != _latestRequest)
                return;
            rewardImage = picture.isEmpty() ? defaultImage : picture;
            emit changed();
        };
        if (rewardImage.isEmpty())
            KelvoPlugins::ImageHandler::GetInstance()
                ->DownloadImageFromURL(entry->item.image.file_url)
                .Then({this, show});
        emit changed();
        emit rewardShown();
    }

signals:
    void changed();
    void rewardShown();

private:
    QUrl defaultImage;
    QUrl rewardImage;
    QString rewardTitle;
    int _latestRequest = 0;
};
