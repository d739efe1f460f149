/*
 * Drives panels, alerts, toasts and tab rows in small QML scenes, moving time on with Advance and
 * reading the result from the items on screen. TweenPanelManager decides which window may open and
 * lets callbacks wait their turn, and each TweenPanelAnimator slides or scales its own panel.
 * DialougeManager shows alerts and toasts through the DialogLayer of the loaded scene, so a scene
 * without one cannot be used for them. The later tests measure where a toast's card lies against
 * controls and titles, and which taps a moving panel lets through.
 */
#include "engine/scene/SceneObjects.h"
#include "foundation/dialogs/AlertWatch.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/panels/AnchoredPosition.h"
#include "foundation/panels/PageHandler.h"
#include "foundation/panels/TweenPanelManager.h"
#include "support/TestScene.h"

#include <QSignalSpy>

namespace {

class Panels : public testing::Test {
protected:
    Panels() { LoadScreen(); }

    // Static and apart from the constructor, so that a test can load the screen again midway and
    // see what outlives a scene.
    static void LoadScreen() {
        LoadTestScene(R"(
            import Pexaro.Foundation
            Item {
                width: 1080; height: 1920
                Item { TweenPanelManager {} }
                Panel { objectName: "first"; animator.isPopup: false; animator.finalOpenPoint: 40 }
                Panel { objectName: "second"; animator.isPopup: false }
                Panel { objectName: "minor"; animator.majorWindow: false }
                Panel { objectName: "popup"; animator.animationType: TweenPanelAnimator.Popup }
                DialogLayer {}
            })");
        Advance(1);
    }

    // Dereferences the component without a check, so the name must belong to an item in LoadScreen
    // that has an animator.
    static TweenPanelAnimator& Panel(const QString& name) { return *GetComponent<TweenPanelAnimator>(Named(name)); }
    static double Offset(const QString& name) { return AnchoredPosition::Of(Named(name)).Get(Qt::Horizontal); }

    // Gives an empty string when the item is not found, which is how the tests check that a dialog
    // has gone.
    static QString Shown(const QString& name) {
        const QQuickItem* item = Screen::Find(name);
        return item ? Screen::TextOf(item) : QString();
    }

    // Makes a callback that appends the given answer to the list, so the list shows which
    // callbacks ran and in what order. The lambda captures the fixture, and the fixture's own
    // receiver goes with it as the context object.
    Callback<> Note(const QString& answer) {
        return {&receiver, [this, answer] { answers.append(answer); }};
    }

    QObject receiver;
    QStringList answers;
};

} // namespace

TEST_F(Panels, OnlyOneWindowSlidesInAtATimeUnlessItIsAPopup) {
    // The first panel starts to slide and becomes the current window, so the second is refused
    // while that slide lasts.
    Panel("first").Open();
    Panel("second").Open();
    EXPECT_FALSE(Panel("second").IsOpen());
    EXPECT_EQ(TweenPanelManager::Instance()->currentWindow(), &Panel("first"));
    // This panel has majorWindow set to false, so the running slide does not hold it back.
    Panel("minor").Open();
    EXPECT_TRUE(Panel("minor").IsOpen());

    Advance(1);
    // The slide has ended after a second, and the same request that was refused above now
    // succeeds.
    Panel("second").Open();
    EXPECT_TRUE(Panel("second").IsOpen());
}

TEST_F(Panels, TheLatestRequestDecidesWhereAPanelEnds) {
    const QSignalSpy closed(&Panel("first"), &TweenPanelAnimator::closeComplete);
    Panel("first").Open();
    // A tenth of a second leaves the panel halfway, so that Close has to turn a running slide
    // around.
    Advance(0.1);
    Panel("first").Close();
    Advance(1);
    // 1080 is the full width of the screen: a closed panel rests one screen to the side and is
    // transparent as well.
    EXPECT_EQ(Offset("first"), 1080);
    EXPECT_EQ(Named("first")->opacity(), 0);

    Panel("first").Close();
    Advance(0.1);
    Panel("first").Open();
    Advance(1);
    // 40 is the finalOpenPoint given to this panel in LoadScreen.
    EXPECT_EQ(Offset("first"), 40);
    EXPECT_TRUE(Named("first")->isEnabled());
    // Each Close reports once, the second too, although Open overtook it after a tenth of a
    // second. Whoever listens to closeComplete cannot take it to mean that the panel is closed
    // now.
    EXPECT_EQ(closed.size(), 2);
}

TEST_F(Panels, APopupVanishesAtOnceEvenWhileOpeningAndReportsLater) {
    const QSignalSpy closed(&Panel("popup"), &TweenPanelAnimator::closeComplete);
    Panel("popup").Open();
    Advance(0.05);
    Panel("popup").Close();
    // The popup is already scaled to nothing, yet it counts as closing and has not reported. The
    // report comes between 0.2 and 0.4 seconds after Close, so code that waits for closeComplete
    // runs later than the popup vanishes.
    Advance(0.2);
    EXPECT_EQ(Named("popup")->scale(), 0);
    EXPECT_TRUE(Panel("popup").isClosing());
    EXPECT_EQ(closed.size(), 0);
    Advance(0.2);
    EXPECT_FALSE(Panel("popup").isClosing());
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(Panels, ClosingAllSparesMinorWindowsAndSurvivesADestroyedOne) {
    for (const char* name : {"minor", "first", "popup"}) {
        Panel(name).Open();
        // Each panel gets time to finish, or the next major one would be refused.
        Advance(1);
    }
    // The window opened last is deleted without being closed. The manager must not touch it
    // afterwards, nor close "first" in its place.
    DestroyImmediately(Named("popup"));
    TweenPanelManager::Instance()->ClosePreviousWindow();
    EXPECT_TRUE(Panel("first").IsOpen());
    TweenPanelManager::Instance()->CloseAllWindows();
    EXPECT_FALSE(Panel("first").IsOpen());
    EXPECT_TRUE(Panel("minor").IsOpen());
}

TEST_F(Panels, ANewAlertReplacesTheOpenOneAndAQueuedOneWaits) {
    // The callbacks come in the order no, yes. Neither of these may run, since the next alert
    // replaces this one before it is answered.
    DialougeManager::ShowAlertDialog("A", "old", true, true, Note("old no"), Note("old yes"));
    // The fourth argument decides whether there is a cancel button; it is false here, so
    // alertCancel is not found below.
    DialougeManager::ShowAlertDialog("B", "<b>new</b>", true, false, Note("new no"), Note("new yes"));
    // The last argument queues the alert. Without it, this one would replace "B" just as "B"
    // replaced "A".
    DialougeManager::ShowAlertDialog("C", "queued", true, true, Note("queued no"), {}, true);
    Advance(0.5);
    EXPECT_EQ(Shown("alertText"), "<b>new</b>");
    EXPECT_FALSE(Screen::Find("alertCancel"));

    Tap("alertYes");
    Advance(1);
    EXPECT_EQ(Shown("alertText"), "queued");
    Tap("alertCancel");
    Advance(1);
    EXPECT_EQ(answers, QStringList({"new yes", "queued no"}));
    EXPECT_EQ(Shown("alertText"), "");
}

TEST_F(Panels, AnAlertShownByAnAnswerStaysOpenAndTheNextSceneGetsItsOwn) {
    // The yes callback shows the next alert while the first is still being answered. Closing the
    // first must not take the second with it.
    DialougeManager::ShowAlertDialog("A", "try", true, false, {},
                                     {&receiver, [] { DialougeManager::ShowAlertDialog("B", "again", true, false); }});
    Advance(0.5);
    Tap("alertYes");
    Advance(1);
    EXPECT_EQ(Shown("alertText"), "again");

    // "again" is still open when its scene is replaced. An alert asked for now must appear in the
    // new scene's layer and not be lost with the old one.
    LoadScreen();
    DialougeManager::ShowAlertDialog("C", "later", true, false);
    Advance(0.5);
    EXPECT_EQ(Shown("alertText"), "later");
}

TEST_F(Panels, AnAlertCountsAsOpenUntilItIsAnsweredOrItsSceneHasGone) {
    // The watch has to exist before the first alert, or the spy would miss that change.
    const AlertWatch watch;
    const QSignalSpy changes(&watch, &AlertWatch::openChanged);
    DialougeManager::ShowAlertDialog("A", "first", true, false);
    Advance(0.5);
    EXPECT_TRUE(AlertWatch::IsOpen());
    Tap("alertYes");
    Advance(1);
    EXPECT_FALSE(AlertWatch::IsOpen());

    DialougeManager::ShowAlertDialog("B", "left open", true, false);
    Advance(0.5);
    LoadScreen();
    // The alert was never answered; its scene went away, and the watch needs a moment to notice.
    Advance(0.5);
    EXPECT_FALSE(AlertWatch::IsOpen());
    // Four changes: opened, answered, opened again, and gone with its scene.
    EXPECT_EQ(changes.size(), 4);
}

TEST_F(Panels, AnAlertOrToastShowsOnlyTheStartOfAHugeMessage) {
    // As a server may send it. Laid out whole, it would hold the screen for minutes.
    const QString huge(2'000'000, 'x');
    DialougeManager::ShowAlertDialog("Error", huge, true, false);
    DialougeManager::ShowToastDialog(huge);
    Advance(0.5);
    // An alert keeps 500 characters and a toast 200, each followed by the one-character ellipsis
    // U+2026, so two million become 501 here and 201 below.
    EXPECT_EQ(Shown("alertText"), QString(500, 'x') + QChar(0x2026));
    EXPECT_EQ(Shown("toast"), QString(200, 'x') + QChar(0x2026));
}

TEST_F(Panels, AToastReplacesTheLastOneAndStaysTwoSeconds) {
    DialougeManager::ShowToastDialog("one");
    Advance(1.5);
    // The text from the tilde on is not shown: "two~30" appears as "two".
    DialougeManager::ShowToastDialog("two~30");
    // By now 3.4 seconds have passed since the first toast but only 1.9 since the second, so the
    // first one's end must not close its successor. At 2.1 seconds the second has gone too.
    Advance(1.9);
    EXPECT_EQ(Shown("toast"), "two");
    Advance(0.2);
    EXPECT_EQ(Shown("toast"), "");
}

TEST_F(Panels, WindowsThatWaitTheirTurnOpenOneAtATimeAndAToastKeepsNoneWaiting) {
    DialougeManager::ShowToastDialog("a toast is no window");
    // With only a toast on screen nothing has to be waited for, and the callback runs within the
    // call, before any time passes.
    TweenPanelManager::InTurn(Note("at once"));
    EXPECT_EQ(answers, QStringList({"at once"}));

    // An open popup does count as a window, so both callbacks below are held back until it closes.
    Panel("popup").Open();
    TweenPanelManager::InTurn({&receiver, [this] {
                                   answers.append("alert");
                                   DialougeManager::ShowAlertDialog("A", "after the popup", true, false);
                               }});
    TweenPanelManager::InTurn(Note("last"));
    Advance(1);
    EXPECT_EQ(answers, QStringList({"at once"}));

    Panel("popup").Close();
    Advance(1);
    // Only the first waiting callback has run. It opened an alert, itself a window, so "last" goes
    // on waiting until that is answered.
    EXPECT_EQ(answers, QStringList({"at once", "alert"}));
    EXPECT_EQ(Shown("alertText"), "after the popup");
    Tap("alertYes");
    Advance(1);
    EXPECT_EQ(answers, QStringList({"at once", "alert", "last"}));
}

TEST(PageRow, ATappedTabLooksPressedAtOnceAndThePagesStateHasTheLastWord) {
    LoadTestScene(R"(
        import Pexaro.Foundation
        Item {
            width: 1080; height: 1920
            TabStrip {
                id: strip
                objectName: "row"
                property var seen: []
                width: 900
                keys: ["One", "Two", "Three"]
                currentIndex: 1
                onPicked: index => seen = seen.concat([index])
            }
        })");
    Advance(0.1);
    QQuickItem* row = Named("row");
    // Reads the look of each button, hidden ones included, as one list that can be compared with a
    // row of true and false.
    const auto pressed = [] {
        QList<bool> looks;
        for (const PageButton* button : FindComponents<PageButton>(Inactive::Include))
            looks.append(button->IsPressed());
        return looks;
    };
    EXPECT_EQ(pressed(), QList<bool>({false, true, false}));

    // Names count from zero, so row_2 is "Three". The onPicked handler only notes the index and
    // leaves currentIndex at 1, so the new look comes from the tap itself.
    Tap("row_2");
    EXPECT_EQ(pressed(), QList<bool>({false, false, true}));
    EXPECT_EQ(row->property("seen").toList(), QVariantList({2}));

    // The page settles on a tab other than the tapped one, and its choice replaces the tapped look
    // without any time passing.
    row->setProperty("currentIndex", 0);
    EXPECT_EQ(pressed(), QList<bool>({true, false, false}));
}

namespace {

/// The toast's card, which reaches a little above and below its text.
QRectF ToastCard() {
    const QQuickItem* toast = Screen::Find("toast");
    if (!toast)
        return {};
    const QRectF text = Screen::Bounds(toast);
    // The card reaches half the text's height beyond it on both sides: a text 40 high has a card
    // 80 high. Without a toast the result is empty.
    return text.adjusted(0, -text.height() / 2, 0, text.height() / 2);
}

/// A bar of controls, a title that makes way, and twelve rows with `gap` between them.
void LoadPageOfRows(int gap) {
    // The gap is pasted into the QML, so rows start every 130 + gap units. With 140, row 0 covers
    // 330 to 460 and row 1 begins at 600; with 24, row 1 begins at 484.
    LoadTestScene(QByteArray(R"(
        import QtQuick
        import Pexaro.Foundation
        Item {
            width: 1080; height: 1920
            Tappable { objectName: "bar"; width: 1080; height: 170 }
            Heading {
                objectName: "title"; y: 190; width: 1080; height: 110; text: "Title"
                opacity: clear.steppedAside ? 0 : 1
                KeepClearOfToasts { id: clear; makesWay: true }
            }
            Repeater {
                model: 12
                Tappable { objectName: "row_" + index; y: 330 + index * (130 + )") +
                  QByteArray::number(gap) + R"(); width: 1080; height: 130 }
            }
            DialogLayer {}
        })");
}

} // namespace

TEST(ToastPlace, AToastKeepsClearOfTheControlsAndTitlesInFrontOfIt) {
    struct Case {
        const char* what;
        const char* cover;
        bool hideCoverWithToast;
        bool movesDown;
    };
    for (const Case& c : {
             Case{"a button and a title lie where it would go", "", false, true},
             Case{"they lie behind a dimmed screen", "Scrim {}", false, false},
             Case{"the wait in front of them ends with the toast", "Scrim { objectName: 'wait' }", true, true},
         }) {
        // The cover comes after the button and the title but before the DialogLayer, so it is
        // drawn over the controls and under the toast.
        LoadTestScene(QByteArray(R"(
            import QtQuick
            import Pexaro.Foundation
            Item {
                width: 1080; height: 1920
                Tappable { objectName: "button"; x: 300; y: 200; width: 480; height: 200 }
                Heading { objectName: "title"; y: 420; width: 1080; height: 120; text: "Title"; KeepClearOfToasts {} }
                )") + c.cover +
                      R"(
                DialogLayer {}
            })");
        Advance(0.5);
        DialougeManager::ShowToastDialog("Something went wrong");
        // Hidden after the toast was asked for and before time moves on. The toast must then
        // reckon with the controls that the cover no longer hides.
        if (c.hideCoverWithToast)
            Named<QQuickItem>("wait")->setVisible(false);
        Advance(0.5);
        const QRectF card = ToastCard();
        // An empty rectangle intersects nothing, so without this check a toast that never appeared
        // would pass the tests below.
        ASSERT_FALSE(card.isEmpty()) << c.what;
        const QRectF button = Screen::Bounds(Named<QQuickItem>("button"));
        const QRectF title = Screen::Bounds(Named<QQuickItem>("title"));
        if (c.movesDown) {
            EXPECT_FALSE(card.intersects(button)) << c.what;
            EXPECT_FALSE(card.intersects(title)) << c.what;
            // The button covers 200 to 400 and the title 420 to 540, so the card has to start
            // below 540.
            EXPECT_GT(card.top(), title.bottom()) << c.what;
        } else {
            EXPECT_LT(card.top(), title.top()) << c.what << ": what is dimmed does not push it away";
        }
    }
}

TEST(ToastPlace, OnAPageFullOfRowsAToastTakesAGapBetweenThemOrElseTheTitlesPlace) {
    struct Case {
        const char* what;
        int gap;
        bool overTitle;
    };
    for (const Case& c : {
             Case{"the rows leave gaps a little taller than the toast", 140, false},
             Case{"the rows lie close together", 24, true},
         }) {
        LoadPageOfRows(c.gap);
        Advance(0.5);
        DialougeManager::ShowToastDialog("Something went wrong");
        Advance(0.5);
        const QRectF card = ToastCard();
        ASSERT_FALSE(card.isEmpty()) << c.what;
        for (int row = 0; row < 12; ++row) {
            const QQuickItem* item = Named<QQuickItem>(QString("row_%1").arg(row));
            EXPECT_FALSE(card.intersects(Screen::Bounds(item))) << c.what << ": row " << row;
        }
        EXPECT_FALSE(card.intersects(Screen::Bounds(Named<QQuickItem>("bar")))) << c.what;
        const QQuickItem* title = Named<QQuickItem>("title");
        // The title lies between the bar, which ends at 170, and the first row at 330. The card
        // goes there only if no gap between the rows can hold it.
        EXPECT_EQ(card.intersects(Screen::Bounds(title)), c.overTitle) << c.what;
        EXPECT_EQ(title->opacity(), c.overTitle ? 0 : 1) << c.what << ": a title under the toast steps aside";
        // Three seconds after the toast appeared, its two seconds are over and the title has to be
        // visible again.
        Advance(2.5);
        EXPECT_EQ(title->opacity(), 1) << c.what << ": and comes back as the toast closes";
    }
}

TEST(ToastPlace, AToastOnItsWayOutTakesNoTitle) {
    LoadPageOfRows(24);
    Advance(0.5);
    const QQuickItem* title = Named<QQuickItem>("title");
    // Closed in the frame that showed it, before it was placed a second time.
    DialougeManager::ShowToastDialog("Something went wrong");
    DialougeManager::CloseToast();
    Advance(0.5);
    EXPECT_EQ(title->opacity(), 1);

    // Asked to find its place again, as a new page comes in, once it has begun to close.
    DialougeManager::ShowToastDialog("Something went wrong");
    Advance(0.5);
    // Makes sure that the toast really took the title's place; otherwise the last check would
    // prove nothing.
    ASSERT_EQ(title->opacity(), 0);
    DialougeManager::CloseToast();
    // The closing toast is still on screen, but placing it again must not make the title step
    // aside once more.
    DialougeManager::PlaceShownToastAgain();
    Advance(0.1);
    EXPECT_EQ(title->opacity(), 1);
}

TEST(PanelTaps, APanelThatSlidesInOrOutKeepsTheTapsThatWouldReachWhatLiesUnderIt) {
    LoadTestScene(R"(
        import Pexaro.Foundation
        Item {
            width: 1080; height: 1920
            Item { TweenPanelManager {} }
            Item { LocalizationManager {} }
            Button { objectName: "under"; x: 760; y: 900; key: "Play"; property int taps; onClicked: taps += 1 }
            Page { objectName: "page"; titleKey: "Play" }
        })");
    Advance(0.1);
    // Measured once before the page moves, because the later taps are aimed at this point and not
    // at an item.
    const QPointF underMiddle = Screen::Bounds(Named("under")).center();
    TweenPanelAnimator& page = *GetComponent<TweenPanelAnimator>(Named("page"));
    Screen::Tap(underMiddle);
    EXPECT_EQ(Named("under")->property("taps").toInt(), 1) << "a closed page takes no taps";

    page.Open();
    Advance(0.1);
    // Confirms that the tap below falls within the slide and not after it.
    ASSERT_TRUE(page.isAnimating());
    Screen::Tap(underMiddle);
    Advance(1);
    Screen::Tap(underMiddle);
    EXPECT_EQ(Named("under")->property("taps").toInt(), 1) << "a second tap while the page slides in";

    page.Close();
    Advance(0.1);
    // A closing page is still shown, so it goes on keeping taps until it has left.
    ASSERT_TRUE(page.IsShown());
    Screen::Tap(underMiddle);
    EXPECT_EQ(Named("under")->property("taps").toInt(), 1) << "a tap while the page slides out";
    Advance(1);
    Screen::Tap(underMiddle);
    // Only the first tap and this one reached the button; the three between them stayed with the
    // page.
    EXPECT_EQ(Named("under")->property("taps").toInt(), 2);
}
