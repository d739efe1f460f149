#pragma once

#include "economy/rewards/RewardsApi.h"
#include "foundation/panels/TweenPanelAnimator.h"
#include "screens/rewards/DailyRewardUIItem.h"

/// The seven-day board, and the menu's mark that something can be collected.
class DailyRewardUIController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* animator MEMBER anim)
    Q_PROPERTY(QList<DailyRewardUIItem*> days MEMBER dailyRewardUIItems NOTIFY daysChanged)
    /// The daily reward or the free coins are waiting.
    Q_PROPERTY(bool marked MEMBER _marked NOTIFY markedChanged)
    /// The days could not be fetched.
    Q_PROPERTY(bool daysFailed READ HaveDaysFailed NOTIFY daysFailedChanged)
    /// The reward state, which brings the days, is being fetched.
    Q_PROPERTY(bool fetching READ IsFetching NOTIFY fetchingChanged)
    /// The screen is dimmed behind the board when the player opens it, not when it opens by itself.
    Q_PROPERTY(bool backdrop MEMBER _backdrop NOTIFY backdropChanged)
public:
    /// Leads to the shop's free coins when no day can be collected.
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close() { anim->Close(); }
    /// Fetches the reward state again, and with it the days, unless that is under way.
    Q_INVOKABLE void Retry();

signals:
    void daysChanged();
    void markedChanged();
    void daysFailedChanged();
    void fetchingChanged();
    void backdropChanged();

protected:
    void OnCreate() override;

private:
    void OnItemFetched(const KelvoPlugins::Rewards::DailyRewards& dailyItems);
    void OnDailyRewardAvailable(const KelvoPlugins::Models::DailyRewardDto& day);
    void OnDailyRewardClaimed();
    void OnDailyRewardNotAvailable();
    void OnFreeCoinAvailable(bool available);
    void OnFreeCoinNotAvailable(float secondsLeft);
    void ForgetDays();
    void UpdateMark();
    void ShowBackdrop(bool shown);
    DailyRewardUIItem* CellOf(int day) const;
    static bool HaveDaysFailed();
    static bool IsFetching();

    QPointer<TweenPanelAnimator> anim;
    QList<DailyRewardUIItem*> dailyRewardUIItems;
    bool _marked = false;
    bool _backdrop = true;
    /// The due day for which the board opened by itself: a new reading of the same state does not open it again.
    QString _openedFor;
};
