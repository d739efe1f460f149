#pragma once

#include "engine/scene/SceneComponent.h"

#include <QUrl>

/// An amount of one currency or item.
struct RewardData {
    QString currencyType;
    float value = 0;
};

/// What the reward popup shows, and the coins that fly from it. Its animators are the ones inside its item.
class RewardUI_View : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl defaultSprite MEMBER defaultSprite)
    Q_PROPERTY(QList<QQuickItem*> iconLocations MEMBER iconLocations)
    Q_PROPERTY(QUrl rewardImage MEMBER rewardImage NOTIFY changed)
    // The sum of the coins, and of everything else; empty when there is none.
    Q_PROPERTY(QString coinText READ CoinText NOTIFY changed)
    Q_PROPERTY(QString otherText READ OtherText NOTIFY changed)
public:
    /// Adds a reward. An empty sprite stands for the default one.
    void SetData(const QUrl& sprite, const RewardData& rewardData);
    Q_INVOKABLE void OnCollect();

signals:
    void changed();

private:
    QString CoinText() const { return SumText(true); }
    QString OtherText() const { return SumText(false); }
    QString SumText(bool ofCoins) const;

    QUrl defaultSprite;
    QList<QQuickItem*> iconLocations;
    QUrl rewardImage;
    QList<RewardData> currentRewardData;
};
