/*
 * Holds the data and the state of one day for QML to show, and takes the player's tap. The owner
 * calls SetData first and then one of the state setters. The two are reported by separate signals,
 * so a change of state does not make the view read the rewards again.
 */
#pragma once

#include "services/records/RewardRecords.h"
#include "services/rest/RequestCallbacks.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// One day of the daily board.
class DailyRewardUIItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The daily board makes these")
    Q_PROPERTY(int day READ Day NOTIFY dataChanged)
    Q_PROPERTY(QString imageUrl READ ImageUrl NOTIFY dataChanged)
    /// Each with an `amount` text and, when there are several, an `imageUrl`.
    Q_PROPERTY(QVariantList rewards READ Rewards NOTIFY dataChanged)
    Q_PROPERTY(ItemState state READ State NOTIFY stateChanged)
public:
    // Only Available lets a tap start a claim; Unavailable answers with a message, and Collected
    // ignores the tap.
    enum ItemState { Collected, Unavailable, Available };
    Q_ENUM(ItemState)

    explicit DailyRewardUIItem(QObject* parent) : QObject(parent) {}

    // Refers to the cell's own copy, which the next SetData overwrites.
    const KelvoPlugins::Models::DailyRewardDto& Data() const { return dailyRewardItemData; }
    void SetData(const KelvoPlugins::Models::DailyRewardDto& data);
    int Day() const { return dailyRewardItemData.day; }

    ItemState State() const { return _state; }
    void SetClaimed() { SetState(Collected); }
    void SetAvailable() { SetState(Available); }
    void SetUnavailable() { SetState(Unavailable); }
    /// The day after the one that can be collected.
    void SetNextReward() { SetState(Unavailable); }

    Q_INVOKABLE void OnItemClicked();

signals:
    void dataChanged();
    void stateChanged();

private:
    QString ImageUrl() const { return dailyRewardItemData.image.file_url; }
    QVariantList Rewards() const;
    void SetState(ItemState state);
    void ClaimItem();
    void ItemFailedToClaim(const KelvoPlugins::RequestError& error);

    KelvoPlugins::Models::DailyRewardDto dailyRewardItemData;
    ItemState _state = Unavailable;
    // Stops a second tap from claiming twice, since the state stays Available while the request is
    // under way.
    bool _isClaiming = false;
};
