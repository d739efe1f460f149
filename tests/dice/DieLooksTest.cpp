/*
 * Rolls each die look on its own and compares three things: the value reported to the caller, the
 * value remembered by the die, and the face that a person sees. Every parameterised test runs once
 * per QML look, and Shown hides whether that look is a cube or a sprite. Time moves only through
 * Advance, so the moments chosen in the tests are tied to the length of the spinning, settling and
 * celebrating stages. Changing those durations means adjusting the numbers here.
 */
#include "dice/die/NewDice.h"
#include "dice/view/DieCube.h"
#include "engine/world/WorldCamera.h"
#include "foundation/hubs/GameStateEvent.h"
#include "support/TestScene.h"

using namespace testing;

namespace {

/// One die in an otherwise empty world.
class DieLook : public TestWithParam<const char*> {
protected:
    void SetUp() override {
        LoadTestScene("import Pexaro.Foundation\nWorldCamera { anchors.fill: parent; GameStateEvent {} }");
        const QUrl source = QmlFile(QString("Dice/looks/%1.qml").arg(GetParam()));
        die = GetComponent<NewDice>(Instantiate(source, WorldCamera::Main()->World()));
        ASSERT_TRUE(die);
    }

    // Passes the die as the context of the callback and collects every report, so that a missing
    // one and a doubled one both show up.
    void Roll(int value) {
        die->RollRequiredDice(value, {die, [this](int rolled) { reported.append(rolled); }});
    }

    /// The number that a person reads off the die; 0 for none.
    int Shown() const {
        // A cube counts as readable only while it wears its numbers; with any other material it
        // yields 0, like a sprite look without a face.
        if (const auto* cube = die->Item()->findChild<DieCube*>())
            return cube->CurrentMaterial() == DieCube::Numbers ? cube->ShownValue() : 0;
        const QQuickItem* sprite = Screen::Find("dieFace");
        return sprite ? sprite->property("frame").toInt() : 0;
    }

    NewDice* die = nullptr;
    QList<int> reported;
};

} // namespace

TEST_P(DieLook, RollsToEachValueWithOneSoundAndOneReport) {
    int sounds = 0;
    QObject::connect(GameStateEvent::GetInstance(), &GameStateEvent::onDiceRolled, die, [&] { ++sounds; });
    // The repeated 6 checks that a die already showing the value still rolls. The 100 is reported
    // and remembered as it is, but appears as a six.
    for (int value : {1, 2, 3, 4, 5, 6, 6, 100}) {
        reported.clear();
        sounds = 0;
        die->EnableInteractHighLight();
        EXPECT_EQ(Shown(), 0);
        Roll(value);
        Advance(0.6);
        // After 0.6 seconds the roll is still under way; 2 more must be enough for any look, the
        // celebration of a six included.
        EXPECT_THAT(reported, IsEmpty());
        Advance(2);
        EXPECT_THAT(reported, ElementsAre(value));
        EXPECT_EQ(Shown(), std::min(value, 6));
        EXPECT_EQ(die->GetRecentRolledDiceNo(), value);
        EXPECT_EQ(sounds, 1);
    }
}

TEST_P(DieLook, CanRollTheSameValueAgainFromItsOwnReport) {
    // The first callback starts another roll and records nothing, so the single 6 in the list
    // comes from the second. The die must therefore have finished its own bookkeeping before it
    // reports.
    die->RollRequiredDice(6, {die, [this] { Roll(6); }});
    Advance(4);
    EXPECT_THAT(reported, ElementsAre(6));
}

TEST_P(DieLook, ReportsOnceWhateverElseIsAskedDuringTheRoll) {
    Roll(2);
    Advance(0.2);
    Roll(5);
    die->EnableInteractHighLight();
    Advance(3);
    // Leaves open whether 2 or 5 wins, but there must be one report and it must match the face.
    EXPECT_THAT(reported, ElementsAre(Shown()));
}

TEST_P(DieLook, ShowingAValueOrHidingTheDieCancelsTheRollAtAnyStage) {
    // Spinning, settling, and celebrating the six.
    for (double moment : {0.2, 0.65, 0.95}) {
        for (bool hides : {false, true}) {
            die->EnableInteractHighLight();
            Roll(6);
            Advance(moment);
            // A report made before this moment is legitimate; only those after the cancellation
            // count.
            reported.clear();
            if (hides) {
                // Hiding and showing again leaves no number on the die, while the other branch
                // leaves the 3 that it put there.
                die->DisableDice();
                die->EnableDice(std::make_shared<TurnData>());
            } else {
                const int recent = die->GetRecentRolledDiceNo();
                die->RollDiceImmediately(3);
                die->DisableInteractHighlight();
                EXPECT_EQ(die->GetRecentRolledDiceNo(), recent) << "only a played roll counts as rolled";
            }
            Advance(2);
            EXPECT_THAT(reported, IsEmpty()) << moment;
            EXPECT_EQ(Shown(), hides ? 0 : 3) << moment;
            EXPECT_FALSE(Screen::Find("sixEffect"));
        }
    }
    // A value below the range becomes 1.
    Roll(-1);
    Advance(2);
    EXPECT_THAT(reported, ElementsAre(1));
}

INSTANTIATE_TEST_SUITE_P(All, DieLook, Values("PlainDie", "RubyDie", "OceanDie", "GoldenDie", "GalaxyDie"));

using CelebratingDie = DieLook;

TEST_P(CelebratingDie, ShowsItsEffectForASixOnlyAndBeforeItReports) {
    const auto isCelebrating = [] { return Screen::Find("sixEffect") != nullptr; };
    Roll(3);
    EXPECT_FALSE(AdvanceUntil(isCelebrating, 2));
    Roll(6);
    ASSERT_TRUE(AdvanceUntil(isCelebrating, 2));
    Advance(0.2);
    // The list still holds just the earlier 3, so the effect runs before the six is reported, and
    // it has ended by the time the report is in.
    EXPECT_THAT(reported, ElementsAre(3));
    Advance(0.4);
    EXPECT_THAT(reported, ElementsAre(3, 6));
    EXPECT_FALSE(isCelebrating());
}

INSTANTIATE_TEST_SUITE_P(All, CelebratingDie, Values("OceanDie", "GoldenDie"));

TEST(DiePreview, TurnsWhileItIsShown) {
    QQuickItem* preview = LoadTestScene("import Pexaro.Dice\nDiePreview { identifier: 'ruby.dice' }");
    const auto* cube = preview->findChild<DieCube*>();
    // Shown again at the end, to prove that the turning resumes after it was stopped.
    for (bool shown : {true, false, true}) {
        SetActive(preview, shown);
        const QQuaternion before = cube->Orientation();
        Advance(0.3);
        EXPECT_EQ(cube->Orientation() != before, shown);
    }
}
