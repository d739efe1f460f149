// Plays the journeys where money and the account are at stake while the server holds a reply back, fails it once,
// carries it out twice or drops the connection. Once the server answers well again, the app must show the server's
// balances and profile, a purchase must be credited once, and no balance may have been shown that the server never had.

#include "journeys/MatchSteps.h"
#include "soak/Budget.h"
#include "support/LocalServer.h"

#include <QThread>

#include <random>

namespace {

/// Of the server's waits in a match and of the phone's clock while it plays one: a match needs a true clock.
constexpr double matchSpeed = 4;
constexpr int lastCell = 999;

/// The routes of the money and account journeys; "/" spoils every one of them at once.
const QStringList routes{"/api/inventory", "/api/rewards", "/store/receipts", "/api/shop", "/api/login",
                         "/api/profile",   "/api/account", "/store",          "/"};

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

    void ClaimRewards() {
        server.Control("player", {{"id", server.NewestAccountId()}, {"rewardsReady", true}});
        TapAndWatch(QStringList{"dailyButton", "freeCoins", "rewardCollect", "dailyPanelClose", "shopTab", "watchVideo"});
        phone.Wait(16);
        TapAndWatch(QStringList{"adClose", "rewardCollect", "alertCancel", "homeTab"});
    }

    void UnlockAndEquip() {
        TapAndWatch(QStringList{"inventoryTab", "inventoryCategory_0", "item_rocket.pawn", "itemBuy", "itemRewardOk", "itemUse",
                     "itemPreviewClose", "homeTab"});
    }

    void LinkAndSync() {
        TapAndWatch(QStringList{"playerName", "linkFacebook", "testAccountAsha", "syncFacebook", "alertCancel", "profileClose",
                     "homeTab"});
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
    const QStringList hows{"delay", "status", "twice", "drop"};
    const int pack = BuyGems(); // Unspoilt, to learn what a pack gives.
    budget.Note("gem pack", pack);
    QStringList faults;
    QMap<QString, int> hurt;
    int matches = 0, wins = 0;
    for (int round = 0; budget.Left(); ++round, budget.Done()) {
        const QString route = routes[pick(int(routes.size()))];
        const QString how = hows[pick(int(hows.size()))];
        const int journey = pick(6);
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
            if (how == "delay")
                QThread::msleep(std::max<qint64>(0, held + 500 - since.elapsed()));
        };
        try {
            since.start();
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
            default:
                phone.Restart();
                phone.Wait(8);
                Watch();
            }
            server.Control("fail", {{"route", "/"}, {"times", 0}});
            server.Control("fail", {{"route", route}, {"times", 0}});
            letTheHeldRequestLand();
            phone.Restart();
            Settle();
            Watch();
            const QStringList found = Check(when);
            if (!found.isEmpty())
                ++hurt[how];
            faults << found;
        } catch (const std::exception& error) {
            faults << when + ": " + error.what();
            phone.Options().speed = 0;
            server.Control("fail", {{"route", route}, {"times", 0}});
            letTheHeldRequestLand();
            phone.Kill();
            phone.Start();
            Settle();
        }
    }
    budget.Note("online matches", matches);
    budget.Note("won", wins);
    for (const QString& how : hows)
        budget.Note(how + " faults", hurt.value(how));
    budget.Note("faults", faults.size());
    for (const QString& fault : faults)
        ADD_FAILURE() << fault.toStdString();
}
