#pragma once

#include "economy/currency/LocalCredit.h"
#include "foundation/panels/TweenPanelAnimator.h"
#include "screens/rewards/RewardUI_View.h"
#include "services/records/RewardRecords.h"

/// The main menu's popup for whatever the player has just received. Rewards that come while it is open join it.
///
/// A reward's credit is applied a second after it is collected, or after the menu has gone without that.
class RewardHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RewardUI_View* rewardView MEMBER rewardView)
    Q_PROPERTY(TweenPanelAnimator* animator MEMBER animator)
public:
    using LocalCredit = KelvoPlugins::LocalCredit;

    /// Null outside the main menu.
    static RewardHandler* Instance();

    void GenerateReward(const QString& currency, int value, LocalCredit credit, Callback<> onCollected = {});
    /// One reward of a pack or of a day. Only a currency is credited.
    void GenerateIAPReward(const KelvoPlugins::Models::RewardDto& reward, LocalCredit credit,
                           Callback<> onCollected = {});
    /// Shows coins that the balance holds already.
    void GenerateOnBoardReward(const QString& currency, int value) { GenerateReward(currency, value, {}); }

    void ShowReward();
    Q_INVOKABLE void CloseReward() { animator->Close(); }
    Q_INVOKABLE void OnCollected();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    struct Uncollected {
        QString currency;
        int amount;
        LocalCredit credit;
        Callback<> onCollected;
    };

    /// The welcome reward of a new account: its whole coin balance.
    void GenerateReward();
    void Add(const QUrl& picture, const Uncollected& reward);

    QPointer<RewardUI_View> rewardView;
    QPointer<TweenPanelAnimator> animator;
    std::vector<Uncollected> _uncollected;
    /// The welcome reward is up and has not been collected.
    bool _showsOnBoardingReward = false;
};
