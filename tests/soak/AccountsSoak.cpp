// Logs in, links, unlinks, syncs and changes the profile while the server holds the reply past the app's own time
// limit: the app gives up, and the server carries the request out all the same. Once the server answers well again,
// the app must show the server's profile and logins within a few seconds, without a restart.

#include "journeys/Steps.h"
#include "soak/Budget.h"
#include "support/LocalServer.h"

#include <QRegularExpression>
#include <QThread>

#include <random>

namespace {

/// Seconds after the held request has been carried out within which the app has to agree with the server.
constexpr double agreement = 20;

struct Journey {
    QString name;
    /// The route whose reply is held.
    QString route;
};

const Journey journeys[] = {
    {"start again", "/api/login"},          {"log out and in as a guest", "/api/login/guest"},
    {"link Facebook", "/api/account/link"}, {"link Google", "/api/account/link"},
    {"unlink", "/api/account/unlink"},      {"sync Facebook", "/api/account/sync"},
    {"change the name", "/api/profile"},    {"change the avatar", "/api/profile"},
};

class Accounts : public testing::Test {
protected:
    void SetUp() override {
        server.Control("rewards", {{"dailyPaused", true}});
        LogInAsGuest(phone);
        Settle();
    }

    QJsonObject Account() const { return server.Control("accounts")[0].toObject(); }

    /// The social logins that lead to the account.
    QStringList SocialLogins() const {
        QStringList logins = Account()["logins"].toObject().keys();
        logins.removeAll("device");
        return logins;
    }

    /// Leaves popups, toasts and the profile, so that the menu is in use again.
    void Settle() {
        for (int popup = 0; popup < 6; ++popup) {
            phone.Wait(1);
            if (!phone.TapIfThere("rewardCollect") && !phone.TapIfThere("promoClose") &&
                !phone.TapIfThere("alertCancel") && !phone.TapIfThere("dailyPanelClose") &&
                !phone.TapIfThere("avatarPickerClose") && !phone.TapIfThere("profileClose"))
                break;
        }
    }

    void TapAll(const QStringList& controls, double wait = 1) {
        for (const QString& control : controls) {
            phone.TapIfThere(control);
            phone.Wait(wait);
        }
    }

    void Play(int journey, int pick) {
        const QStringList avatars{"avatar-3", "avatar-5", "avatar-7", "avatar-8"};
        switch (journey) {
        case 0:
            phone.Restart();
            phone.UntilScene(2, 60);
            break;
        case 1:
            TapAll({"profileButton", "logout"});
            phone.Until("guestLogin", 30);
            phone.Tap("guestLogin");
            phone.UntilScene(2, 60);
            break;
        case 2:
            TapAll({"profileButton", "linkFacebook", "testAccountAsha"});
            break;
        case 3:
            TapAll({"profileButton", "linkGoogle", "testAccountBikram"});
            break;
        case 4:
            TapAll({"profileButton", pick % 2 ? "unlinkGoogle" : "unlinkFacebook"});
            break;
        case 5:
            TapAll({"profileButton", "syncFacebook"});
            break;
        case 6:
            phone.Tap("profileButton");
            phone.Fill("profileName", QString("Soaked %1").arg(pick));
            phone.Command("key Return");
            break;
        default:
            TapAll({"profileButton", "changeAvatar", "pick_" + avatars[pick % avatars.size()], "avatarSave"});
        }
        phone.Wait(1);
    }

    /// What differs between the app and the server, once the app has had its few seconds.
    QStringList Disagreement() {
        Settle();
        phone.Tap("profileButton");
        QStringList found;
        try {
            phone.UntilTrue(
                "the app shows what the server holds",
                [&](const ScreenContents& screen) {
                    found = Compare(screen);
                    return found.isEmpty();
                },
                agreement);
        } catch (const std::exception&) {
        }
        phone.TapIfThere("profileClose");
        return found;
    }

    QStringList Compare(const ScreenContents& screen) const {
        QStringList found;
        const QJsonObject account = Account();
        const QStringList social = SocialLogins();
        if (screen.Text("playerName") != account["name"].toString())
            found << QString("the menu names the player %1, the server %2")
                         .arg(screen.Text("playerName"), account["name"].toString());
        if (screen.Text("profileName") != account["name"].toString())
            found << "the profile names the player " + screen.Text("profileName");
        if (const QString avatar = account["avatar"].toString();
            avatar != "url" && screen.Text("playerAvatar") != avatar)
            found << QString("the menu shows %1, the server %2").arg(screen.Text("playerAvatar"), avatar);
        if (screen.Text("coinBalance") == "–")
            found << "the balances are unknown";
        const QString used = social.isEmpty() ? "none" : method;
        const QStringList expected =
            QStringList{used != "fb" ? "linkFacebook" : "", used == "fb" ? "syncFacebook" : "",
                        social.size() > 1 ? "unlinkFacebook" : "", used != "google" ? "linkGoogle" : "",
                        social.size() > 1 ? "unlinkGoogle" : ""}
                .filter(QRegularExpression("."));
        if (OfferedLinks(screen) != expected)
            found << QString("the profile offers %1 for the logins %2 of which the app uses %3")
                         .arg(OfferedLinks(screen).join(" "), social.join(" "), used);
        return found;
    }

    /// Which login the app uses from now on, as links and unlinks leave it: a guest's link takes over, and an
    /// unlinked method gives way to the one that is left.
    void Follow(int journey) {
        const QStringList social = SocialLogins();
        if (journey == 1)
            method = "device";
        else if ((journey == 2 || journey == 3) && method == "device" &&
                 social.contains(journey == 2 ? "fb" : "google"))
            method = journey == 2 ? "fb" : "google";
        else if (journey == 4 && method != "device" && !social.contains(method) && !social.isEmpty())
            method = social.first();
    }

    static QStringList OfferedLinks(const ScreenContents& screen) {
        QStringList offered{"linkFacebook", "syncFacebook", "unlinkFacebook", "linkGoogle", "unlinkGoogle"};
        offered.removeIf([&](const QString& name) { return !screen.Has(name); });
        return offered;
    }

    QString method = "device";
    LocalServer server;
    // The app's reads after a lost answer are timed on a true clock.
    Phone phone{{.server = server.Url(), .speed = 1}};
};

} // namespace

TEST_F(Accounts, ALateReplyLeavesTheAppShowingTheServersAccount) {
    Budget budget("accounts", 40, 25);
    std::mt19937 chance(SoakSeed());
    const auto pick = [&](int count) { return int(chance() % unsigned(count)); };
    QStringList faults;
    QMap<QString, int> hurt;
    for (int round = 0; budget.Left(); ++round, budget.Done()) {
        const int journey = pick(int(std::size(journeys)));
        const Journey& played = journeys[journey];
        // Past the app's ten seconds, and so long that it has given up before the server acts.
        const int held = 10'500 + pick(4'500);
        const QString when =
            QString("round %1, %2 with %3 held %4 ms").arg(round).arg(played.name, played.route).arg(held);
        SCOPED_TRACE(when.toStdString());
        // The server carries a held request out once its time is up, whenever it came.
        const auto letTheHeldRequestLand = [&] {
            for (int look = 0; look < 40 && !server.Control("held").toArray().isEmpty(); ++look)
                QThread::msleep(500);
            server.Control("release");
        };
        try {
            server.Control("fail", {{"route", played.route}, {"how", "hold"}, {"ms", held}, {"times", 1}});
            Play(journey, pick(1000));
            server.Control("fail", {{"route", played.route}, {"times", 0}});
            letTheHeldRequestLand();
            Follow(journey);
            const QStringList found = Disagreement();
            if (!found.isEmpty())
                ++hurt[played.name];
            for (const QString& fault : found)
                faults << when + ": " + fault;
        } catch (const std::exception& error) {
            faults << when + ": " + error.what();
            server.Control("fail", {{"route", played.route}, {"times", 0}});
            letTheHeldRequestLand();
            phone.Kill();
            phone.Start();
            phone.UntilScene(2, 60);
        }
        Settle();
    }
    for (const Journey& journey : journeys)
        budget.Note(journey.name + " faults", hurt.value(journey.name));
    budget.Note("faults", faults.size());
    for (const QString& fault : faults)
        ADD_FAILURE() << fault.toStdString();
}
