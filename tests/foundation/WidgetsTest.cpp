/*
 * Checks the widgets one at a time, either on a bare scene object or in a QML scene written for
 * the test. Make creates a component on an object of its own, while LoadCarousel builds the scene
 * that the carousel tests share. A test then changes values, moves the clock with Advance or taps
 * the screen, and reads back texts, positions and signal counts. Some tests set the time scale to
 * 0 or 0.5 to see whether a widget depends on it or puts it back.
 */
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObjects.h"
#include "engine/world/WorldCamera.h"
#include "foundation/objects/MemoryManagement.h"
#include "foundation/widgets/BetAmountAnimater.h"
#include "foundation/widgets/CameraHelpers.h"
#include "foundation/widgets/Clouds.h"
#include "foundation/widgets/CoinFormatter.h"
#include "foundation/widgets/CollectableItem.h"
#include "foundation/widgets/LoadingText.h"
#include "foundation/widgets/NetworkImage.h"
#include "foundation/widgets/NumberCounter.h"
#include "foundation/widgets/Swipe.h"
#include "foundation/widgets/TextAnimator.h"
#include "foundation/widgets/TextLimitFormatter.h"
#include "foundation/widgets/WaitingTimer.h"
#include "platform/device/DesktopHandset.h"
#include "platform/device/Device.h"
#include "support/TestScene.h"

#include <QSignalSpy>

namespace {

template <class Component>
Component* Make() {
    return AddComponent<Component>(NewSceneObject("widget"));
}

// Builds a carousel of square cards named card0, card1 and so on, with an audio source and a sound
// manager beside it for the snap sound. The second of advance lets the layout and the first focus
// settle before a test looks.
QQuickItem* LoadCarousel(int cards) {
    LoadTestScene(R"(import Pexaro.Foundation
        Item {
            width: 1080; height: 1920
            GameSettingManager {}
            Item { AudioSource { objectName: "effects" } SoundManager {} }
            Carousel {
                objectName: "carousel"
                anchors.centerIn: parent
                itemWidth: 400; height: 400
                Repeater { model: )" +
                  QByteArray::number(cards) + R"(; Rectangle { objectName: "card" + index; width: 400; height: 400 } }
            }
        })");
    Advance(1);
    return Named("carousel");
}

// Notes each address instead of opening a browser, and reports success. The list is static because
// the handset is handed over to Device, which leaves the test no object to ask. It outlives the
// handset, so a further test that uses it has to clear it first.
class BrowserHandset : public DesktopHandset {
public:
    bool OpenInBrowser(const QUrl& url) override {
        opened.append(url.toString());
        return true;
    }

    static inline QStringList opened;
};

// A focused card sits within a pixel of the carousel's centre and is at full size. The ASSERT
// leaves just this helper when the card is missing; the calling test goes on.
void ExpectInTheMiddle(const QString& name) {
    const QQuickItem* card = Screen::Find(name);
    ASSERT_TRUE(card);
    EXPECT_NEAR(Screen::Bounds(card).center().x(), Screen::Bounds(Named("carousel")).center().x(), 1);
    EXPECT_NEAR(card->scale(), 1, 0.001);
}

} // namespace

TEST(Widgets, AmountsAreCutNotRounded) {
    // The cases sit at the borders. 9999 is written out and 10000 is the first to be shortened;
    // 12345 is cut to 12.34k where rounding could give 12.35k. 999999 stays in thousands instead
    // of turning into 1M. A negative amount is not shortened, and 5e9 still counts in millions
    // while 2.5e11 counts in billions.
    const std::pair<float, QString> cases[] = {{9999, "9999"},       {10000, "10k"},     {12345, "12.34k"},
                                               {12500, "12.5k"},     {1234567, "1.23M"}, {999999, "999.999k"},
                                               {-2e7f, "-20000000"}, {5e9f, "5000M"},    {2.5e11f, "250B"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(CoinFormatter::FormatNumberToMillion(amount), text);
}

TEST(Widgets, ACounterAlwaysEndsOnItsValue) {
    auto* counter = Make<NumberCounter>();
    counter->SetValue(101);
    // The first step shows at once, before any time passes: 0 to 4 here, and 101 to 97 on the way
    // down. Steps of 4 would pass from 100 to 104, so the last one has to be cut short to end on
    // 101.
    EXPECT_EQ(counter->Text(), "4");
    Advance(2);
    EXPECT_EQ(counter->Text(), "101");

    counter->SetValue(0);
    EXPECT_EQ(counter->Text(), "97");
    // Setting the same target again in the middle of the count must neither stop it nor make it
    // miss its end.
    counter->SetValue(0);
    Advance(2);
    EXPECT_EQ(counter->Text(), "0");

    counter->SetValue(500);
    // A hidden counter can't go on counting, so it has to jump to its final value when it is
    // disabled.
    SetActive(counter->Item(), false);
    EXPECT_EQ(counter->Text(), "500");
}

TEST(Widgets, LoadingDotsCycleWhileTheGameStandsStill) {
    auto* loading = Make<LoadingText>();
    Clock::SetTimeScale(0);
    // A quarter of a second puts each look halfway between two changes, which come every 0.5
    // seconds, so a small shift in timing can't alter the result.
    Advance(0.25);
    for (const char* text : {"Loading", "Loading.", "Loading..", "Loading...", "Loading"}) {
        EXPECT_EQ(loading->Text(), text);
        Advance(0.5);
    }
}

TEST(Widgets, TheWaitForOthersCountsDownFrom25AndStaysAt1UntilShownAgain) {
    auto* timer = Make<WaitingTimer>();
    Advance(0.05);
    EXPECT_EQ(timer->Text(), "Waiting for other players (25s)");
    // 24.55 seconds have passed and 0.45 are left. The display rounds up, which gives 1 here and
    // 25 at the first look, when 24.95 were left.
    Advance(24.5);
    EXPECT_EQ(timer->Text(), "Waiting for other players (1s)");
    Advance(10);
    EXPECT_EQ(timer->Text(), "Waiting for other players (1s)");

    SetActive(timer->Item(), false);
    SetActive(timer->Item(), true);
    Advance(0.05);
    EXPECT_EQ(timer->Text(), "Waiting for other players (25s)");
}

TEST(Widgets, SearchDotsGrowOneAtATimeAndStartOverAfterFive) {
    auto* dots = Make<TextAnimator>();
    Advance(0.05);
    EXPECT_EQ(dots->Text(), "Searching for other players");
    dots->AnimateText();
    // The second call comes while the first is still being carried out and must not add a dot of
    // its own: one dot is expected after both.
    dots->AnimateText();
    Advance(0.6);
    EXPECT_EQ(dots->Text(), "Searching for other players.");
    for (int more = 0; more < 4; ++more) {
        dots->AnimateText();
        Advance(0.6);
    }
    EXPECT_EQ(dots->Text(), "Searching for other players.....");
    // With five dots shown, the next call clears them immediately; there is no Advance before the
    // check.
    dots->AnimateText();
    EXPECT_EQ(dots->Text(), "Searching for other players");
}

TEST(Widgets, ALatePictureOfAnEarlierPlayerIsDropped) {
    auto* image = Make<NetworkImage>();
    // The two requests are answered in reverse order. The later one ends the loading with an empty
    // address, which shows the default sprite, and the answer to the earlier one must then change
    // nothing.
    const Future<QUrl> earlier, later;
    image->AssignNetworkImage(earlier);
    image->AssignNetworkImage(later);
    EXPECT_TRUE(image->IsLoading());
    later.Resolve({});
    Advance(0.1);
    earlier.Resolve(QUrl("file:earlier.png"));
    Advance(0.1);
    EXPECT_FALSE(image->IsLoading());
    EXPECT_EQ(image->Source(), image->property("defaultSprite").toUrl());
}

TEST(Widgets, OnlyIdleCoinsFlyAndTheyCanFlyAgain) {
    LoadTestScene(R"(import Pexaro.Foundation
        Item { BetAmountAnimater { objectName: "coins"; maxCoins: 6; animatedCoinTemplate: Component { Item {} } } })");
    auto* coins = Named<BetAmountAnimater>("coins");
    const QSignalSpy notices(coins, &BetAmountAnimater::animationCompleted);
    // Ten coins are asked for but maxCoins allows 6, so 6 fly. The signal comes 7 times, once more
    // than there are coins.
    coins->AddCoins({}, 10);
    Advance(2);
    EXPECT_EQ(coins->Coins(), 6);
    EXPECT_EQ(notices.size(), 7);
    // All six have landed and are idle, so two of them can fly again. Coins() adds up over the
    // calls: 6 + 2 = 8.
    coins->AddCoins({}, 2);
    Advance(2);
    EXPECT_EQ(coins->Coins(), 8);
}

TEST(Widgets, ACollectableHiddenInFlightEndsOnce) {
    auto* item = Make<CollectableItem>();
    int ends = 0;
    item->MoveAsParabolic({item, [&] { ++ends; }}, 1, {0, 0}, {100, 0}, {0, 50}, 1);
    Advance(0.5);
    // Halfway through a flight of one second the item is at the top of its arc, 50 away from the
    // line between start and end.
    EXPECT_NEAR(item->Item()->y(), 50, 1);
    SetActive(item->Item(), false);
    EXPECT_EQ(ends, 1);
    // Shown again after its flight was ended by hiding, the item must not resume the flight or
    // report a second end.
    SetActive(item->Item(), true);
    Advance(1);
    EXPECT_EQ(ends, 1);
}

TEST(Widgets, CloudsThatHaveLeftAreRemoved) {
    LoadTestScene(R"(import Pexaro.Foundation
        Item { CloudSpawnerUI { clouds: Component { Item { CloudsBehaviour { speed: 540 } } } } })");
    // At a speed of 540 a cloud could cover 540 * 31 = 16740 in this time, so the earlier ones are
    // long out of view and the newest is left.
    Advance(31);
    EXPECT_EQ(FindComponents<CloudsBehaviour>().size(), 1);
}

TEST(Widgets, ACarouselSnapsToTheNearestCardAfterASwipe) {
    QQuickItem* carousel = LoadCarousel(5);
    const QSignalSpy snaps(carousel, SIGNAL(snapped()));
    const QSignalSpy sounds(Named<AudioSource>("effects"), &AudioSource::clipStarted);
    ExpectInTheMiddle("card0");

    const QPointF middle = Screen::Bounds(carousel).center();
    // Dragging 180 to the left brings later cards in. How far the carousel glides is left open:
    // the test asks which card has the focus and checks that this one is centred.
    Screen::Drag(middle + QPointF(90, 0), middle - QPointF(90, 0));
    Advance(10);
    const int focused = carousel->property("focusedIndex").toInt();
    EXPECT_GT(focused, 0);
    ExpectInTheMiddle("card" + QString::number(focused));
    EXPECT_EQ(snaps.size(), 1);
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(sounds[0][0].toString(), "snap");
}

TEST(Widgets, ACarouselLeftOnTheBorderOfTwoCardsTakesOneOfThemWithoutASnapSound) {
    // Five cards have their centres at 0, 0.25 ... 1 of the scroll range, each with a band of 0.125 either side.
    const std::pair<double, int> cases[] = {{0.1, 0}, {0.125, 1}, {0.6, 2}, {0.625, 3}, {0.99, 4}};
    // A position exactly on a border goes to the later card: 0.125 takes card 1 and 0.625 takes
    // card 3. 0.6 is 0.1 away from the centre at 0.5 and stays with card 2.
    for (const auto& [position, card] : cases) {
        auto* carousel = qobject_cast<QQuickItem*>(LoadCarousel(5));
        const QSignalSpy snaps(carousel, SIGNAL(snapped()));
        auto* swipe = GetComponentInChildren<SwipePlugin::Scripts::Swipe>(carousel);
        // contentX runs from 0 to the content's width less the visible width, so a share of this
        // range is a scroll position.
        const double range = carousel->property("contentWidth").toDouble() - carousel->width();
        carousel->setProperty("contentX", position * range);
        swipe->ForceFocusNearestElement();
        Advance(3);
        EXPECT_EQ(carousel->property("focusedIndex").toInt(), card) << position;
        ExpectInTheMiddle("card" + QString::number(card));
        EXPECT_EQ(snaps.size(), 0) << position;
    }
}

TEST(Widgets, ACarouselCopesWithOneCardOrNone) {
    // Without cards there is nothing to look up; loading the scene and running it for a second is
    // the whole check. One card is an edge case too, because centres spaced by 1 / (cards - 1)
    // would mean a division by zero.
    LoadCarousel(0);
    LoadCarousel(1);
    ExpectInTheMiddle("card0");
}

TEST(Widgets, TheLowMemoryPauseRestoresTheTimeScale) {
    Make<MemoryManagement>();
    Advance(0.1);
    Clock::SetTimeScale(0.5);
    emit Engine::Instance()->lowMemory();
    // The second warning arrives when the scale is already 0. Saving the scale again at that point
    // would replace 0.5 with 0 and leave the game paused for good.
    emit Engine::Instance()->lowMemory();
    EXPECT_EQ(Clock::TimeScale(), 0);
    Advance(0.1);
    EXPECT_EQ(Clock::TimeScale(), 0.5);
}

TEST(Widgets, ALinkInALabelOpensItsWebPageAndATapBesideItStaysWithTheArea) {
    Device::SetHandset(std::make_unique<BrowserHandset>());
    // The labels lie inside the mouse area, so a tap that they don't take reaches it and is
    // counted. In the first label the link is at the right end and plain text at the left; the
    // second is a link to a local file.
    QQuickItem* area = LoadTestScene(R"(import Pexaro.Foundation
        Item {
            width: 1080; height: 1920
            MouseArea {
                objectName: "area"
                property int taps
                width: 1080; height: 400
                onClicked: taps += 1
                RichLabel { objectName: "policy"; font.pixelSize: 60; markup: "Read <link=https://example.test/privacy?a=1&b=2>Privacy Policy</link>"; LinkHrefText {} }
                RichLabel { objectName: "file"; y: 200; font.pixelSize: 60; markup: "<link=file:///etc/passwd>Open</link>"; LinkHrefText {} }
            }
        })")->findChild<QQuickItem*>("area");
    Advance(0.1);
    const QRectF policy = Screen::Bounds(Named("policy"));
    Screen::Tap({policy.right() - 4, policy.center().y()});
    // The file link is not opened, yet its tap doesn't fall through to the area either: the list
    // holds the web address alone and the area has counted nothing.
    Tap("file");
    EXPECT_EQ(BrowserHandset::opened, QStringList{"https://example.test/privacy?a=1&b=2"});
    EXPECT_EQ(area->property("taps").toInt(), 0) << "a tap on a link is the link's alone";

    // The left end of the label is the plain word, and the corner lies outside both labels. Both
    // taps belong to the area.
    Screen::Tap({policy.left() + 4, policy.center().y()});
    Screen::Tap(Screen::Bounds(area).bottomRight() - QPointF(10, 10));
    EXPECT_EQ(area->property("taps").toInt(), 2);
    EXPECT_EQ(BrowserHandset::opened.size(), 1);
}

TEST(Widgets, TheGameCameraFitsItsWidthOrItsHeightWhicheverNeedsMoreRoomAsTheViewChanges) {
    LoadTestScene(R"(import Pexaro.Foundation
        Item {
            WorldCamera { id: camera; objectName: "camera"; width: 540; height: 960 }
            CameraRatioAdjuster { cameraToAdjust: camera }
        })");
    auto* camera = Named<WorldCamera>("camera");
    // Width, height, and the world units across: 9.1 above and below the middle, unless 5 either side needs more.
    const std::tuple<double, double, double> cases[] = {
        {540, 960, 2 * 9.1 * 0.5625}, {500, 1000, 10}, {400, 1000, 10}, {1920, 1080, 2 * 9.1 * 1920 / 1080}};
    // At 500 x 1000 the height alone would give 18.2 * 0.5 = 9.1 across, less than the 10 needed,
    // so the width decides. At 540 x 960 it gives 10.2375 and the height decides.
    for (const auto& [width, height, across] : cases) {
        camera->setSize({width, height});
        EXPECT_NEAR(camera->property("viewWidth").toDouble(), across, 1e-9) << width << " x " << height;
    }
}

TEST(Widgets, ADisabledControlSwallowsATapInsteadOfPassingItToWhatLiesUnderIt) {
    // The controls are children of the mouse area that fills the scene, so a tap that a control
    // lets through shows up in the area's count.
    QQuickItem* under = LoadTestScene(R"(import Pexaro.Foundation
        Item {
            width: 1080; height: 1920
            Item { LocalizationManager {} }
            MouseArea {
                objectName: "under"
                property int taps
                anchors.fill: parent
                onClicked: taps += 1
                Button { objectName: "button"; y: 0; key: "Accept"; enabled: false }
                IconButton { objectName: "icon"; y: 300; icon: "check"; key: "Accept"; enabled: false; busy: true }
                Choice { objectName: "choice"; y: 600; enabled: false }
                Toggle { objectName: "toggle"; y: 900; enabled: false }
                Button { objectName: "enabled"; y: 1200; key: "Accept"; property int taps; onClicked: taps += 1 }
            }
        })")->findChild<QQuickItem*>("under");
    Advance(0.1);
    for (const char* control : {"button", "icon", "choice", "toggle"})
        Tap(control);
    EXPECT_EQ(under->property("taps").toInt(), 0) << "a disabled control keeps its taps";

    Tap("enabled");
    EXPECT_EQ(Named("enabled")->property("taps").toInt(), 1);
    Named("button")->setProperty("enabled", true);
    // This point is 20 to the right of the button and 20 below it. The count of 1 also shows that
    // the tap on the enabled button did not reach the area.
    Screen::Tap(Screen::Bounds(Named("button")).bottomRight() + QPointF(20, 20));
    EXPECT_EQ(under->property("taps").toInt(), 1) << "a tap beside a control still reaches what lies under it";
}

TEST(TextLimitFormatter, ANameIsShortenedToFiveCharactersAndAnEmojiIsOneOfThem) {
    // A die is a surrogate pair, two QChars, so five dice have a size() of 10 and must still stay
    // whole. Cutting by QChar would count wrongly and could split a pair. The dots are added only
    // when something is cut off: "Wally" has exactly five characters and stays as it is.
    const std::pair<QString, QString> cases[] = {
        {"Rollingdice", "Rolli..."},
        {"Wally", "Wally"},
        {"", ""},
        {QStringLiteral("\U0001F3B2\U0001F3B2\U0001F3B2 Wally"), QStringLiteral("\U0001F3B2\U0001F3B2\U0001F3B2 W...")},
        {QStringLiteral("Wall\U0001F3B2y"), QStringLiteral("Wall\U0001F3B2...")},
        {QStringLiteral("\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2"),
         QStringLiteral("\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2\U0001F3B2")},
        // A thumb with its skin tone is one character.
        {QStringLiteral("Hey \U0001F44D\U0001F3FD!"), QStringLiteral("Hey \U0001F44D\U0001F3FD...")},
    };
    for (const auto& [name, shortened] : cases)
        EXPECT_EQ(TextLimitFormatter::FormatThisText(name), shortened) << qPrintable(name);
}
