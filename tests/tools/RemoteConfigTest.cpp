/*
 * Checks which remote values reach the app and what happens to those that cannot be read.
 * Delivered() runs one fetch and returns the signals it caused as a single line of text, so a test
 * compares content and order at once.
 */
#include "support/ServicesTest.h"

#include "tools/remote/RemoteConfigManager.h"

namespace {

class RemoteConfig : public ServicesTest {
protected:
    /// The values that one run delivers.
    QString Delivered() {
        QStringList delivered;
        // Its end cuts the connections, whose lambdas refer to the local list.
        const QObject listener;
        QObject::connect(manager, &RemoteConfigManager::onAdRuleUpdated, &listener, [&] { delivered << "ads"; });
        QObject::connect(manager, &RemoteConfigManager::onDiceDataUpdated, &listener, [&] { delivered << "dice"; });
        QObject::connect(manager, &RemoteConfigManager::onGamePopupsUpdated, &listener,
                         [&](const QString& popups) { delivered << popups; });
        // Comes after the connections, so that no early signal is missed.
        manager->Initialize();
        EXPECT_TRUE(AdvanceUntil([this] { return manager->isRemoteConfigReady; }));
        Settle();
        Advance(0.1);
        return delivered.join(' ');
    }

    RemoteConfigManager* const manager = RemoteConfigManager::GetInstance();
};

TEST_F(RemoteConfig, FetchedValuesReplaceTheBuiltInOnes) {
    server.Control("ad-rule", {{"dailyRewardAdLimit", 9}});
    server.Control("remote-values", {{"DiceData", R"({"maxHelpAssist":3})"}, {"game_popups", ""}});
    // The empty popups value causes no signal, which would have left a trailing space here.
    EXPECT_EQ(Delivered(), "ads dice");
    EXPECT_EQ(manager->adRuleData->dailyRewardAdLimit, 9);
    EXPECT_EQ(manager->diceConfig->maxHelpAssist, 3);
}

TEST_F(RemoteConfig, OneUnreadableValueDoesNotStopTheOthers) {
    server.Control("remote-values", {{"ad_rule", "{oops"}, {"game_popups", "[1]"}});
    // The broken ad rule sends no "ads", while the dice and popups still arrive.
    EXPECT_EQ(Delivered(), "dice [1]");
    EXPECT_EQ(manager->adRuleData->ToString(), KelvoPlugins::CompleteAdRuleData::BuiltIn()->ToString());
}

TEST_F(RemoteConfig, AFailedFetchDeliversNothing) {
    FailNext("/remote-values", "garble");
    // The manager still becomes ready after a garbled answer, otherwise Delivered() would fail its
    // own wait.
    EXPECT_EQ(Delivered(), "");
}

} // namespace
