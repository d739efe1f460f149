// Plays every friend action between two phones by taps while the server holds its reply past the app's patience and
// carries it out afterwards. Once the server answers well again, and without a restart, each phone must list the other
// and show its badge as the server relates the two, and a second tap on a busy control must have sent nothing.

#include "journeys/Steps.h"
#include "soak/Budget.h"
#include "support/LocalServer.h"

#include <QThread>

#include <random>

namespace {

/// Past the app's own limit of 10 s, and no longer than a slow train's tunnel.
constexpr int heldAtLeastMs = 10'500;
constexpr int heldAtMostMs = 15'000;
/// How long the lists may take to come right once the server has carried the request out.
constexpr double fewSeconds = 12;

struct Player : Phone {
    explicit Player(const LocalServer& server) : Phone({.server = server.Url(), .speed = 1}) {
        LogInAsGuest(*this);
        UntilGone("connectButton");
        id = server.NewestAccountId();
        Tap("friendsTab");
    }

    /// Back to the Friends page from a card or a search.
    void Leave() {
        for (const char* control : {"alertCancel", "cardClose", "playerSearchClear"})
            TapIfThere(control);
    }

    QString id;
};

/// One friend action as a person does it, from the relation that allows it.
struct Action {
    const char* name;
    QStringList from;
    /// The route whose reply is held, after the server's address: "requests/ID/accept".
    QString route;
    /// The taps, with ID for the other player; the last one is the action itself.
    QStringList taps;
};

const QList<Action> actions{
    {"add", {"none"}, "requests/ID", {"playerSearchButton", "playerSearchRow_ID", "cardAdd"}},
    {"accept", {"received"}, "requests/ID/accept", {"friendsFilter_4", "accept_ID"}},
    {"reject", {"received"}, "requests/ID/reject", {"friendsFilter_4", "reject_ID"}},
    {"cancel", {"sent"}, "requests/ID/cancel", {"friendsFilter_3", "cancel_ID"}},
    {"favourite", {"normal"}, "friends/ID/fav", {"friendsFilter_0", "friend_ID", "cardFavorite"}},
    {"unfavourite", {"favorite"}, "friends/ID/unfav", {"friendsFilter_0", "friend_ID", "cardFavorite"}},
    {"remove", {"normal", "favorite"}, "friends/ID", {"friendsFilter_0", "friend_ID", "cardRemove"}},
};

class Friendships : public testing::Test {
protected:
    /// How the server relates `player` to `other`: none, sent, received, normal, favorite or blocked.
    QString Relation(const Player& player, const Player& other) const {
        for (const QJsonValue account : server.Control("accounts").toArray()) {
            if (account["id"].toVariant().toString() == player.id)
                return account["relations"][other.id].toString("none");
        }
        return "none";
    }

    /// Where each phone's lists and badge differ from the server's, within a few seconds.
    QStringList Check(Player& player, const Player& other, const QString& when) {
        const QString relation = Relation(player, other);
        const bool isFriend = relation == "normal" || relation == "favorite";
        struct Tab {
            int index;
            QString row;
            bool shown;
        };
        const Tab tabs[] = {{0, "friend_" + other.id, isFriend},
                            {0, "favorite_" + other.id, relation == "favorite"},
                            {3, "cancel_" + other.id, relation == "sent"},
                            {4, "accept_" + other.id, relation == "received"}};
        QStringList faults;
        player.Leave();
        for (const Tab& tab : tabs) {
            player.Tap("friendsFilter_" + QString::number(tab.index));
            try {
                player.UntilTrue(
                    tab.row, [&](const ScreenContents& screen) { return screen.Has(tab.row) == tab.shown; },
                    fewSeconds);
            } catch (const std::exception&) {
                faults << QString("%1: %2 %3 %4, the server says %5")
                              .arg(when, player.id, tab.shown ? "lacks" : "shows", tab.row, relation);
            }
        }
        const QString badge = relation == "received" ? "1" : "";
        try {
            player.UntilTrue(
                "the badge", [&](const ScreenContents& screen) { return screen.Text("friendsTabBadge") == badge; },
                fewSeconds);
        } catch (const std::exception&) {
            faults << QString("%1: %2's badge reads \"%3\", the server has %4 requests for them")
                          .arg(when, player.id, player.Text("friendsTabBadge"), badge.isEmpty() ? "no" : badge);
        }
        return faults;
    }

    LocalServer server;
    Player ana{server};
    Player ben{server};
};

} // namespace

TEST_F(Friendships, EveryActionWhoseReplyIsHeldEndsWithTheServersLists) {
    Budget budget("friends", 30, 15);
    std::mt19937 chance(SoakSeed());
    QStringList faults;
    QMap<QString, int> played;
    for (int round = 0; budget.Left(); ++round, budget.Done()) {
        // Every action that either player may take now.
        QList<std::pair<Player*, const Action*>> open;
        for (Player* player : {&ana, &ben}) {
            const QString relation = Relation(*player, player == &ana ? ben : ana);
            for (const Action& action : actions) {
                if (action.from.contains(relation))
                    open.append({player, &action});
            }
        }
        if (open.isEmpty()) {
            faults << QString("round %1: no action is open between the two").arg(round);
            break;
        }
        const auto [player, action] = open[int(chance() % unsigned(open.size()))];
        Player& other = player == &ana ? ben : ana;
        const int held = heldAtLeastMs + int(chance() % unsigned(heldAtMostMs - heldAtLeastMs));
        const bool tapTwice = chance() % 2 == 0;
        const QString route = "/api/" + QString(action->route).replace("ID", other.id);
        const QString when = QString("round %1, %2 %3 held %4 ms").arg(round).arg(player->id, action->name).arg(held);
        SCOPED_TRACE(when.toStdString());
        ++played[action->name];
        try {
            player->Leave();
            if (QString(action->name) == "add")
                player->Fill("playerSearchField", other.id);
            server.Control("forget-received");
            QElapsedTimer since;
            since.start();
            server.Control("fail", {{"route", route}, {"how", "hold"}, {"ms", held}, {"times", 1}});
            for (const QString& tap : action->taps)
                player->Tap(QString(tap).replace("ID", other.id));
            if (tapTwice) {
                player->Wait(0.3);
                player->TapIfThere(QString(action->taps.last()).replace("ID", other.id));
            }
            // The server carries the request out once its time is up; the app has given up on it by then.
            QThread::msleep(std::max<qint64>(0, held + 500 - since.elapsed()));
            server.Control("fail", {{"route", route}, {"times", 0}});
            const auto sent = server.Received({{"path", route}}).size();
            if (sent != 1)
                faults << QString("%1: the action went to the server %2 times").arg(when).arg(sent);
            faults << Check(*player, other, when) << Check(other, *player, when);
        } catch (const std::exception& error) {
            faults << when + ": " + error.what();
            server.Control("fail", {{"route", route}, {"times", 0}});
            for (Player* phone : {&ana, &ben}) {
                phone->Kill();
                phone->Start();
                ReachMenu(*phone);
                phone->Tap("friendsTab");
            }
        }
    }
    for (const Action& action : actions)
        budget.Note(action.name, played.value(action.name));
    budget.Note("faults", faults.size());
    for (const QString& fault : faults)
        ADD_FAILURE() << fault.toStdString();
}
