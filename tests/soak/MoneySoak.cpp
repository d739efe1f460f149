// Plays the journeys where money and the account are at stake while the server holds a reply back (also past the
// app's own time limit), fails it once, carries it out twice, cuts its reply or drops the connection. Once the server
// answers well again, the app must show the server's balances and profile, a purchase must be credited once, and no
// balance may have been shown that the server never had. After the claims of rewards the app must also show, without
// a restart and within a few seconds, what the server holds of them: each card's button and mark, the menu's badges,
// the daily board and the video button. After items bought for coins or gems and put to use, it must show without a
// restart the server's balances, the items that the server says are owned and in use, and each price taken once.

#include "journeys/MatchSteps.h"
#include "soak/Budget.h"
#include "support/LocalServer.h"

#include <QDateTime>
#include <QThread>

#include <random>

namespace {

/// Of the server's waits in a match and of the phone's clock while it plays one: a match needs a true clock.
constexpr double matchSpeed = 4;
constexpr int lastCell = 999;

/// The routes of the money and account journeys; "/" spoils every one of them at once.
const QStringList routes{"/api/inventory", "/api/rewards", "/store/receipts", "/api/shop", "/api/login",
                         "/api/profile",   "/api/account", "/store",          "/"};

/// The routes that buy an item and put one to use.
const QStringList itemRoutes{"/api/inventory/unlock/", "/api/inventory/equip"};

/// An item of the catalogue that a new player does not own, with its tab in the inventory.
struct ItemForSale {
    QString identifier;
    int tab;
    QString currency;
    int price;
};

const ItemForSale itemsForSale[] = {
    {"rocket.pawn", 0, "coin", 500},  {"gem.pawn", 0, "gem", 20},       {"candy.board", 1, "coin", 800},
    {"ocean.board", 1, "gem", 30},    {"silver.frame", 2, "coin", 300}, {"leaf.frame", 2, "gem", 15},
    {"ruby.dice", 3, "coin", 400},    {"golden.dice", 3, "gem", 25},    {"bolt.character", 4, "coin", 1000},
    {"finn.character", 4, "gem", 40},
};

/// What every player owns, by tab.
const QStringList defaultItems{"chess.pawn", "default.board", "wooden.frame", "plain.dice", "mira.character"};

/// Whether a balance as shown ("2500", "10.5k") is that amount.
bool Shows(const QString& shown, int amount) {
    const bool isShort = shown.endsWith('k');
    const double value = (isShort ? shown.chopped(1) : shown).toDouble() * (isShort ? 1000 : 1);
    return !shown.isEmpty() && std::abs(value - amount) < (isShort ? 50 : 0.5);
}

class Money : public testing::Test {
protected:
    void SetUp() override {
        server.Control("rewards", {{"dailyPaused", true}});
        server.Control("timing", {{"fillWait", 500}});
        LogInAsGuest(phone);
        Watch();
    }

    QJsonObject Account() const { return server.Control("accounts")[0].toObject(); }

    /// Notes the server's balances and what the app shows; a balance shown is checked at the end of the round.
    void Watch() {
        const auto noteServer = [this] {
            const QJsonObject balances = Account()["balances"].toObject();
            coinsHad.insert(balances["coin"].toInt());
            gemsHad.insert(balances["gem"].toInt());
        };
        // Before and after, as the server may pay while the balances come to rest.
        noteServer();
        const ScreenContents screen = AtRest();
        noteServer();
        if (screen.Has("coinBalance"))
            coinsShown.insert(screen.Text("coinBalance"));
        if (screen.Has("gemBalance"))
            gemsShown.insert(screen.Text("gemBalance"));
    }

    /// The screen once its balances have come to rest: a label counts up or down to a new balance, through amounts
    /// that no one had.
    ScreenContents AtRest() {
        ScreenContents screen = phone.Look();
        for (int look = 0; look < 12; ++look) {
            phone.Wait(0.25);
            const ScreenContents next = phone.Look();
            const bool still = next.Text("coinBalance") == screen.Text("coinBalance") &&
                               next.Text("gemBalance") == screen.Text("gemBalance");
            screen = next;
            if (still)
                break;
        }
        return screen;
    }

    void TapAndWatch(const QStringList& controls, double wait = 1.5) {
        for (const QString& control : controls) {
            phone.TapIfThere(control);
            phone.Wait(wait);
            Watch();
        }
    }

    /// Buys the smallest gem pack; returns how many gems the server credited for it.
    int BuyGems() {
        const int before = Account()["balances"].toObject()["gem"].toInt();
        TapAndWatch(QStringList{"gemBalance", "buy_gem.small", "buy_gem.small", "testStorePay"});
        phone.Wait(16);
        TapAndWatch(QStringList{"rewardCollect", "alertCancel", "homeTab"});
        return Account()["balances"].toObject()["gem"].toInt() - before;
    }

    /// Makes every reward due, and lets the app learn it at a start, before the server is spoilt. The phone keeps true
    /// time, as a request that the server holds past the app's time limit lands by the server's clock.
    void ReadyRewards() {
        server.Control("player", {{"id", server.NewestAccountId()}, {"rewardsReady", true}});
        server.Control("rewards", {{"dailyPaused", false}});
        phone.Options().speed = 1;
        phone.Restart();
        Settle();
        Watch();
    }

    /// The daily board opens by itself at the start; then the free coins and a video.
    void ClaimRewards() {
        const QString day = QString("dailyDay_%1").arg(Account()["rewards"].toObject()["streak"].toInt());
        if (!phone.Has("dailyPanel"))
            TapAndWatch(QStringList{"dailyButton"});
        TapAndWatch(QStringList{day, "rewardCollect", "dailyPanelClose", "shopTab", "freeCoins", "rewardCollect"});
        phone.Wait(3); // Until the first video is loaded.
        TapAndWatch(QStringList{"watchVideo"});
        phone.Wait(16);
        TapAndWatch(QStringList{"testAdClose", "rewardCollect", "alertCancel", "homeTab"});
    }

    /// What the server holds of the rewards, as the player should see it.
    struct RewardsDue {
        bool daily = false;
        bool freeCoins = false;
        bool video = false;
        int streak = 1;
    };

    RewardsDue ServerRewards() const {
        const QJsonObject rewards = Account()["rewards"].toObject();
        const QJsonObject next = rewards["next"].toObject();
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const QJsonObject videos = rewards["videos"].toObject();
        const QString today = QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd");
        const int watched = videos["date"].toString() == today ? videos["count"].toInt() : 0;
        const int limit = server.Control("ad-rule", {}).toObject()["dailyRewardAdLimit"].toInt(5);
        const bool dailyPaused = server.Control("rewards", {}).toObject()["dailyPaused"].toBool();
        return {.daily = !dailyPaused && now >= next["daily"].toInteger(),
                .freeCoins = now >= next["free"].toInteger(),
                .video = now >= next["ad"].toInteger() && watched < limit,
                .streak = rewards["streak"].toInt()};
    }

    /// Waits a few seconds for a look to agree with the server; the fault found otherwise.
    QStringList Agrees(const QString& when, const QString& what,
                       const std::function<QString(const ScreenContents&, const RewardsDue&)>& differs) {
        QString last;
        try {
            phone.UntilTrue(
                when + ": " + what,
                [&](const ScreenContents& screen) { return (last = differs(screen, ServerRewards())).isEmpty(); }, 20);
            return {};
        } catch (const std::exception&) {
            return {QString("%1: %2").arg(when, last)};
        }
    }

    /// Goes to a tab of the footer, unless it is open already (its button is then disabled).
    void OpenTab(const QString& tab) {
        phone.TapIfThere("dailyPanelClose");
        phone.TapIfThere("rewardCollect");
        phone.UntilTrue(tab + " is shown", [&](const ScreenContents& screen) { return screen.Has(tab); });
        if (phone.Look().IsEnabled(tab))
            phone.Tap(tab);
        phone.Wait(1);
    }

    /// The rewards as the player sees them, against the server's, without a restart.
    QStringList CheckRewards(const QString& when) {
        QStringList faults;
        OpenTab("homeTab");
        faults << Agrees(when, "the daily mark", [](const ScreenContents& screen, const RewardsDue& due) {
            if (!screen.Has("dailyButton"))
                return QString("the menu's daily button is not shown");
            const bool marked = due.daily || due.freeCoins;
            return screen.Has("dailyMark") == marked
                       ? QString()
                       : QString("the daily mark shows %1, the server has %2").arg(screen.Has("dailyMark")).arg(marked);
        });
        OpenTab("shopTab");
        faults << Agrees(when, "the shop's reward cards", [](const ScreenContents& screen, const RewardsDue& due) {
            const QString freeCoins = screen.Text("freeCoins");
            const bool counting = QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(freeCoins).hasMatch();
            if (due.freeCoins != (freeCoins == "Collect") || due.freeCoins == counting)
                return QString("the free coins read \"%1\" while the server has them %2")
                    .arg(freeCoins, due.freeCoins ? "due" : "taken");
            if (screen.Has("freeCoinsMark") != due.freeCoins || screen.Has("shopTabBadge") != due.freeCoins)
                return QString("the free coins' mark and the shop's badge show %1 and %2, the server has them %3")
                    .arg(screen.Has("freeCoinsMark"))
                    .arg(screen.Has("shopTabBadge"))
                    .arg(due.freeCoins ? "due" : "taken");
            if (!due.video && (screen.IsEnabled("watchVideo") || screen.Text("watchVideo") == "Watch a Video"))
                return QString("a video is offered (\"%1\") that the server would not pay for")
                    .arg(screen.Text("watchVideo"));
            return QString();
        });
        OpenTab("homeTab");
        phone.Tap("dailyButton");
        phone.Wait(1);
        faults << Agrees(when, "the daily board", [](const ScreenContents& screen, const RewardsDue& due) {
            // The button opens the board while a day is due, and the shop's free coins otherwise.
            if (!screen.Has("dailyPanel") && !screen.Has("freeCoins"))
                return QString("the daily button has opened neither the board nor the shop");
            if (!due.daily)
                return screen.Has("dailyPanel") ? QString("the daily board opens for a day that is not due")
                                                : QString();
            if (!screen.Has("dailyPanel"))
                return QString("the daily board does not open for day %1, which is due").arg(due.streak);
            if (!screen.Has(QString("dailyDue_%1").arg(due.streak)))
                return QString("day %1 is due but not offered").arg(due.streak);
            for (int day = 1; day < due.streak; ++day) {
                const ScreenContents::Item* cell = screen.Find(QString("dailyDay_%1").arg(day));
                if (!cell || !cell->checked)
                    return QString("day %1 is collected but not ticked").arg(day);
            }
            return QString();
        });
        phone.TapIfThere("dailyPanelClose");
        phone.TapIfThere("homeTab");
        return faults;
    }

    void UnlockAndEquip() {
        TapAndWatch(QStringList{"inventoryTab", "inventoryCategory_0", "item_rocket.pawn", "itemBuy", "itemRewardOk",
                                "itemUse", "itemPreviewClose", "homeTab"});
    }

    /// Buys an item that the server's balances pay for, if any is left, and puts an owned item to use, while the
    /// server spoils its answers to both. Returns the faults found once their outcome is known, without a restart.
    QStringList BuyAndUseItems(const QString& when, const QString& how, int held, const std::function<int(int)>& pick) {
        const QJsonObject before = Account();
        const auto owns = [](const QJsonObject& account, const QString& identifier) {
            return account["owned"].toArray().contains(identifier);
        };
        std::vector<ItemForSale> affordable;
        for (const ItemForSale& item : itemsForSale) {
            if (!owns(before, item.identifier) && before["balances"][item.currency].toInt() >= item.price)
                affordable.push_back(item);
        }
        const std::optional<ItemForSale> bought =
            affordable.empty() ? std::nullopt : std::optional(affordable[pick(int(affordable.size()))]);

        for (const QString& route : itemRoutes)
            server.Control("fail", {{"route", route}, {"how", how}, {"ms", held}, {"times", 1}});
        OpenTab("inventoryTab");
        // Each outcome is known at most the app's time limit and its second reading of the lists after a tap.
        constexpr double outcome = 10 + 12 + 4;
        const auto open = [&](int tab, const QString& identifier) {
            phone.Tap(QString("inventoryCategory_%1").arg(tab));
            phone.Wait(1);
            phone.Tap("item_" + identifier);
            phone.Wait(1);
        };
        if (bought) {
            open(bought->tab, bought->identifier);
            phone.Tap("itemBuy");
            phone.UntilTrue(
                "the purchase has ended",
                [](const ScreenContents& screen) { return screen.Has("itemRewardOk") || screen.CanTap("itemBuy"); },
                outcome);
            if (phone.Has("itemRewardOk"))
                phone.Tap("itemRewardOk");
            phone.Wait(1);
            Watch();
        }
        // The item just bought if the app shows it as owned, else another owned item that is not in use.
        QString used;
        int usedTab = 0;
        if (bought && phone.Has("itemUse") && phone.Text("itemUse") == "Use") {
            used = bought->identifier;
            usedTab = bought->tab;
        } else {
            phone.TapIfThere("itemPreviewClose");
            phone.Wait(1);
            const QJsonObject now = Account();
            std::vector<std::pair<QString, int>> candidates;
            for (const ItemForSale& item : itemsForSale) {
                if (owns(now, item.identifier))
                    candidates.emplace_back(item.identifier, item.tab);
            }
            for (int tab = 0; tab < defaultItems.size(); ++tab)
                candidates.emplace_back(defaultItems[tab], tab);
            std::erase_if(candidates, [&](const auto& candidate) {
                const QJsonObject equipped = now["equipped"].toObject();
                return std::ranges::any_of(
                    equipped, [&](const QJsonValue& value) { return value.toString() == candidate.first; });
            });
            if (!candidates.empty()) {
                std::tie(used, usedTab) = candidates[pick(int(candidates.size()))];
                open(usedTab, used);
            }
        }
        if (!used.isEmpty() && phone.Has("itemUse")) {
            phone.Tap("itemUse");
            phone.Wait(outcome);
        }
        phone.TapIfThere("itemPreviewClose");
        phone.Wait(1);
        Watch();
        for (const QString& route : itemRoutes)
            server.Control("fail", {{"route", route}, {"times", 0}});

        QStringList faults;
        const QJsonObject after = Account();
        for (const QString currency : {"coin", "gem"}) {
            const bool paid = bought && bought->currency == currency && owns(after, bought->identifier);
            const int taken = before["balances"][currency].toInt() - after["balances"][currency].toInt();
            if (taken != (paid ? bought->price : 0))
                faults << QString("%1: the server took %2 %3 for %4")
                              .arg(when)
                              .arg(taken)
                              .arg(currency)
                              .arg(bought ? bought->identifier : QString("nothing"));
        }
        QSet<int> tabs{usedTab};
        if (bought)
            tabs.insert(bought->tab);
        for (const int tab : tabs)
            faults << ItemsAgree(when, tab, after);
        return faults;
    }

    /// The cells of one tab of the inventory against what the server says is owned and in use, within a few seconds.
    QStringList ItemsAgree(const QString& when, int tab, const QJsonObject& account) {
        QStringList identifiers{defaultItems[tab]};
        for (const ItemForSale& item : itemsForSale) {
            if (item.tab == tab)
                identifiers << item.identifier;
        }
        phone.Tap(QString("inventoryCategory_%1").arg(tab));
        QString last;
        try {
            phone.UntilTrue(
                when + ": the items are the server's",
                [&](const ScreenContents& screen) {
                    last.clear();
                    for (const QString& identifier : identifiers) {
                        const ItemForSale* forSale = nullptr;
                        for (const ItemForSale& item : itemsForSale)
                            forSale = item.identifier == identifier ? &item : forSale;
                        const bool owned = !forSale || account["owned"].toArray().contains(identifier);
                        const bool used =
                            std::ranges::any_of(account["equipped"].toObject(), [&](const QJsonValue& value) {
                                return value.toString() == identifier;
                            });
                        const QString expected = used    ? "Using"
                                                 : owned ? "Use"
                                                         : QString::number(forSale->price) + forSale->currency;
                        const QString shown = screen.Text("itemState_" + identifier);
                        if (shown != expected)
                            last +=
                                QString(" %1 shows \"%2\", the server has \"%3\";").arg(identifier, shown, expected);
                    }
                    return last.isEmpty();
                },
                10);
            return {};
        } catch (const std::exception&) {
            return {QString("%1:%2").arg(when, last)};
        }
    }

    void LinkAndSync() {
        TapAndWatch(QStringList{"playerName", "linkFacebook", "testAccountAsha", "syncFacebook", "alertCancel",
                                "profileClose", "homeTab"});
    }

    /// Stakes the lowest amount on a public match of two, which a computer seat fills, and plays it by taps; the dice
    /// let the player win by a ladder and a capture. Returns whether the server paid the player for a win.
    bool StakeAndWinOnline() {
        server.Control("positions", {{"pawns", QJsonArray{QJsonArray{lastCell, 69}, QJsonArray{95, 10}}}});
        server.Control("dice", {{"values", QJsonArray{2, 4, 3, 5}}});
        const int before = Account()["balances"].toObject()["coin"].toInt();
        phone.Options().speed = matchSpeed;
        phone.Restart();
        phone.Wait(8);
        Watch();
        if (!phone.Has("classicLogo"))
            TapAndWatch(QStringList{"gameSwitch"});
        TapAndWatch(QStringList{"onlineMode", "players_2", "stakeDown", "stakeDown", "stakeDown", "play"});
        constexpr double glance = 0.5;
        for (double played = 0; played < 240; played += glance) {
            const ScreenContents screen = phone.Look();
            if (screen.Has("resultPanel") || (played > 60 && screen.scene == 2 && !screen.Has("matchmaking")))
                break;
            TakeTurnStep(phone, screen);
            phone.Wait(glance);
        }
        TapAndWatch(QStringList{"resultHome", "testAdClose", "rewardCollect", "alertCancel"});
        phone.Options().speed = 0;
        return Account()["balances"].toObject()["coin"].toInt() > before;
    }

    /// Leaves popups and waits until the menu is in use again.
    void Settle() {
        phone.UntilScene(2, 60);
        for (int popup = 0; popup < 5; ++popup) {
            phone.Wait(2);
            if (!phone.TapIfThere("rewardCollect") && !phone.TapIfThere("promoClose") &&
                !phone.TapIfThere("alertCancel") && !phone.TapIfThere("toast"))
                break;
        }
    }

    /// Faults of the round, as texts.
    QStringList Check(const QString& when) {
        QStringList faults;
        const QJsonObject account = Account();
        const int coins = account["balances"]["coin"].toInt();
        const int gems = account["balances"]["gem"].toInt();
        const bool agrees = [&] {
            try {
                phone.UntilTrue(
                    when + ": the balances are the server's",
                    [&](const ScreenContents& screen) {
                        return Shows(screen.Text("coinBalance"), coins) && Shows(screen.Text("gemBalance"), gems);
                    },
                    30);
                return true;
            } catch (const std::exception&) {
                return false;
            }
        }();
        if (!agrees)
            faults << QString("%1: the app shows %2 coins and %3 gems, the server has %4 and %5")
                          .arg(when, phone.Text("coinBalance"), phone.Text("gemBalance"))
                          .arg(coins)
                          .arg(gems);
        if (phone.Text("playerName") != account["name"].toString())
            faults << QString("%1: the app names the player %2, the server %3")
                          .arg(when, phone.Text("playerName"), account["name"].toString());
        const auto never = [](const QSet<QString>& shown, const QSet<int>& had) {
            QStringList strays;
            for (const QString& text : shown) {
                if (std::ranges::none_of(had, [&](int amount) { return Shows(text, amount); }))
                    strays << text;
            }
            return strays;
        };
        if (const QStringList strays = never(coinsShown, coinsHad) + never(gemsShown, gemsHad); !strays.isEmpty())
            faults << QString("%1: balances shown that the server never had: %2").arg(when, strays.join(", "));
        return faults;
    }

    LocalServer server{{.speed = matchSpeed}};
    Phone phone{{.server = server.Url()}};
    QSet<int> coinsHad, gemsHad;
    QSet<QString> coinsShown, gemsShown;
};

} // namespace

TEST_F(Money, ASlowFailingOrRepeatingServerCostsThePlayerNothing) {
    Budget budget("money", 60, 30);
    std::mt19937 chance(SoakSeed());
    const auto pick = [&](int count) { return int(chance() % unsigned(count)); };
    const QStringList hows{"delay", "status", "twice", "cut", "drop"};
    const QStringList itemHows{"hold", "status", "twice", "cut", "drop"};
    const int pack = BuyGems(); // Unspoilt, to learn what a pack gives.
    budget.Note("gem pack", pack);
    QStringList faults;
    QMap<QString, int> hurt;
    int matches = 0, wins = 0;
    for (int round = 0; budget.Left(); ++round, budget.Done()) {
        QString route = routes[pick(int(routes.size()))];
        QString how = hows[pick(int(hows.size()))];
        const int journey = pick(7);
        // Purchases and uses of items are spoilt by the routes that make them (the use's too), held past the app's
        // patience as well.
        if (journey == 6) {
            route = itemRoutes[0];
            how = itemHows[pick(int(itemHows.size()))];
        }
        const QString when = QString("round %1, %2 from %3 in journey %4").arg(round).arg(how, route).arg(journey);
        SCOPED_TRACE(when.toStdString());
        coinsShown.clear();
        gemsShown.clear();
        coinsHad.clear();
        gemsHad.clear();
        Watch();
        const int held = 1000 + pick(14'000);
        QElapsedTimer since;
        // A held request is still carried out once its time is up, and the app is judged by what it sees after that.
        const auto letTheHeldRequestLand = [&] {
            if (how == "delay" || how == "hold")
                QThread::msleep(std::max<qint64>(0, held + 500 - since.elapsed()));
        };
        try {
            QStringList found;
            if (journey == 1)
                ReadyRewards();
            if (journey == 6) {
                // A held request lands by the server's clock.
                phone.Options().speed = 1;
                phone.Restart();
                Settle();
                Watch();
            }
            since.start();
            if (journey != 6)
                server.Control("fail", {{"route", route}, {"how", how}, {"ms", held}, {"times", 1}});
            switch (journey) {
            case 0:
                if (const int credited = BuyGems(); credited != 0 && credited != pack)
                    faults << QString("%1: a pack of %2 gems was credited as %3").arg(when).arg(pack).arg(credited);
                break;
            case 1:
                ClaimRewards();
                break;
            case 2:
                UnlockAndEquip();
                break;
            case 3:
                LinkAndSync();
                break;
            case 4:
                ++matches;
                wins += StakeAndWinOnline() ? 1 : 0;
                break;
            case 5:
                phone.Restart();
                phone.Wait(8);
                Watch();
                break;
            default:
                found << BuyAndUseItems(when, how, held, pick);
                found << Check(when + ", before a restart");
                phone.Options().speed = 0;
            }
            server.Control("fail", {{"route", "/"}, {"times", 0}});
            server.Control("fail", {{"route", route}, {"times", 0}});
            letTheHeldRequestLand();
            if (journey == 1) {
                found << CheckRewards(when);
                server.Control("rewards", {{"dailyPaused", true}});
                phone.Options().speed = 0;
            }
            phone.Restart();
            Settle();
            Watch();
            found << Check(when);
            if (!found.isEmpty())
                ++hurt[how];
            faults << found;
        } catch (const std::exception& error) {
            faults << when + ": " + error.what();
            phone.Options().speed = 0;
            server.Control("rewards", {{"dailyPaused", true}});
            for (const QString& spoilt : journey == 6 ? itemRoutes : QStringList{route})
                server.Control("fail", {{"route", spoilt}, {"times", 0}});
            letTheHeldRequestLand();
            phone.Kill();
            phone.Start();
            Settle();
        }
    }
    budget.Note("online matches", matches);
    budget.Note("won", wins);
    for (const QString& how : hows + QStringList{"hold"})
        budget.Note(how + " faults", hurt.value(how));
    budget.Note("faults", faults.size());
    for (const QString& fault : faults)
        ADD_FAILURE() << fault.toStdString();
}
