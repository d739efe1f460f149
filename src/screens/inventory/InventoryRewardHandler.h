#pragma once

#include "economy/inventory/InventoryAPI.h"
#include "engine/scene/SceneComponent.h"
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
        rewardImage.clear();
        const auto show = [this, request = ++_latestRequest](const QUrl& picture) {
            if (request != _latestRequest)
                return;
            rewardImage = picture.isEmpty() ? defaultImage : picture;
            emit changed();
        };
        KelvoPlugins::ImageHandler::GetInstance()->DownloadImageFromURL(entry->item.image.file_url).Then({this, show});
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
