/*
 * Checks which hooks scene components get, and in what order, as scenes load, hide, change and go
 * away. Probes append a line for each hook to one shared list; a test loads a QML snippet, acts,
 * lets frames pass with Advance and compares the list. Reading the list also empties it, so an
 * expectation covers just what has happened since the last read, and an extra hook fails it as
 * surely as a missing one.
 */
#include "engine/scene/StateAnimator.h"
#include "support/TestScene.h"

using testing::ElementsAre;

namespace {

QStringList events;

QStringList TakeEvents() {
    return std::exchange(events, {});
}

/// Notes each hook as "<objectName> <hook>", and throws in them if its name says so.
class Probe : public SceneComponent {
    Q_OBJECT
protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    // A plain "destroy" in an expectation thus also shows that the component could still reach its
    // item in that hook.
    void OnDestroy() override { Note(Item() ? "destroy" : "destroy without its item"); }

    void Note(const QString& hook) {
        events.append(objectName() + ' ' + hook);
        if (objectName() == "faulty")
            throw std::runtime_error("faulty hook");
    }
};

class FrameProbe : public Probe {
    Q_OBJECT
public:
    using Probe::SetFrameUpdates;

protected:
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};

class Scene : public testing::Test {
protected:
    Scene() {
        qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
        qmlRegisterType<FrameProbe>("Probes", 1, 0, "FrameProbe");
        // The list is global and outlives the fixture, so entries of an earlier test could still
        // be in it.
        events.clear();
    }

    // The body may hold property declarations as well as child objects, since it is pasted into
    // the root item. The index is the one that sceneLoaded and sceneUnloaded report.
    static QQuickItem* Load(const QByteArray& body, int index = 0) {
        return LoadTestScene("import Probes; Item { id: root; " + body + " }", index);
    }
};

} // namespace

TEST_F(Scene, CreatesEverythingInOrderThenAnnouncesThenStartsEvenIfAHookThrows) {
    Load(R"(Probe { objectName: "old" })", 1);
    QObject::connect(SceneManager::Events(), &SceneManager::sceneUnloaded,
                     [](int index) { events.append("unloaded " + QString::number(index)); });
    QObject::connect(SceneManager::Events(), &SceneManager::sceneLoaded,
                     [](int index) { events.append("loaded " + QString::number(index)); });
    TakeEvents();

    // Create and enable go depth first in document order, and start waits until the whole scene
    // has been announced. The faulty probe throws in create, yet still gets enable and start, and
    // c after it misses nothing.
    Load(R"(Probe { objectName: "a" } Item { Probe { objectName: "faulty" } } Probe { objectName: "c" })", 2);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("old disable", "old destroy", "unloaded 1", "a create", "a enable", "faulty create",
                            "faulty enable", "c create", "c enable", "loaded 2", "a start", "faulty start", "c start"));
}

TEST_F(Scene, AHiddenComponentIsCreatedWhenFirstShownAndStartsOnce) {
    Load(
        R"(Item { objectName: "panel"; visible: false; Probe { objectName: "a" } Item { Probe { objectName: "b" } } })");
    Advance(0);
    EXPECT_THAT(TakeEvents(), ElementsAre());
    // Both probes exist as objects by now, but a lookup passes over inactive ones unless told to
    // include them.
    EXPECT_EQ(FindComponent<Probe>(), nullptr);
    EXPECT_EQ(FindComponents<Probe>(Inactive::Include).size(), 2);

    SetActive(Named("panel"), true);
    Advance(0);
    EXPECT_THAT(TakeEvents(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start"));

    SetActive(Named("panel"), false);
    SetActive(Named("panel"), true);
    Advance(0);
    EXPECT_THAT(TakeEvents(), ElementsAre("a disable", "b disable", "a enable", "b enable"));
}

TEST_F(Scene, ACurtainThatIsNotDrawnLeavesTheWindowButKeepsItsComponentsActiveOnItsStage) {
    // An item in resources gets no visual parent from QML, so it is the curtain's stage property
    // that ties it to the stage.
    Load(R"(Item {
        id: stage
        objectName: "stage"
        width: 300
        height: 200
        resources: Curtain {
            objectName: "curtain"
            stage: stage
            drawn: false
            Probe { objectName: "a" }
            Item { objectName: "inner"; Probe { objectName: "b" } }
        }
    })");
    auto* stage = Named("stage");
    auto* curtain = Named<Curtain>("curtain");
    auto* inner = Named("inner");
    Advance(0);
    EXPECT_THAT(TakeEvents(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start"));
    EXPECT_EQ(inner->window(), nullptr);
    EXPECT_EQ(curtain->size(), stage->size());
    // A component placed straight in the curtain belongs to the stage, not to the curtain.
    EXPECT_EQ(Named<Probe>("a")->Item(), stage);
    EXPECT_EQ(GetComponent<Probe>(stage), Named<Probe>("a"));
    // The search starts at the item itself, so b on inner is found before a on the stage.
    EXPECT_EQ(GetComponentInParent<Probe>(inner)->objectName(), "b");
    EXPECT_EQ(GetComponentsInChildren<Probe>(stage).size(), 2);

    // Out of the window it still follows the stage.
    SetActive(stage, false);
    // Qt hands the enabled state down to visual children alone, so for an undrawn curtain it has
    // to be passed on separately.
    stage->setEnabled(false);
    EXPECT_FALSE(inner->isEnabled());
    SetActive(stage, true);
    stage->setEnabled(true);
    stage->setWidth(400);
    EXPECT_EQ(curtain->width(), 400);
    EXPECT_THAT(TakeEvents(), ElementsAre("a disable", "b disable", "a enable", "b enable"));

    curtain->SetDrawn(true);
    EXPECT_EQ(inner->window(), stage->window());
    EXPECT_EQ(curtain->parentItem(), stage);
    // Going into the window and out again must not look like being shown and hidden: no hook runs.
    curtain->SetDrawn(false);
    Advance(0);
    EXPECT_THAT(TakeEvents(), ElementsAre());

    Destroy(stage);
    Advance(0);
    EXPECT_THAT(TakeEvents(), ElementsAre("a disable", "a destroy", "b disable", "b destroy"));
}

TEST_F(Scene, LateHooksFollowAllFrameHooksAndBothCanBeSwitchedOff) {
    Load(R"(FrameProbe { objectName: "a" } FrameProbe { objectName: "b" })");
    TakeEvents();
    Advance(0);
    EXPECT_THAT(TakeEvents(), ElementsAre("a frame", "b frame", "a late", "b late"));

    // SetFrameUpdates stops both frame hooks without a disable, while SetEnabled reports one.
    Named<FrameProbe>("a")->SetFrameUpdates(false);
    Named<FrameProbe>("b")->SetEnabled(false);
    Advance(0);
    EXPECT_THAT(TakeEvents(), ElementsAre("b disable"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrame) {
    Load(R"(Item { objectName: "holder"; Probe { objectName: "a" } })");
    const QPointer probe = FindInstance<Probe>();
    TakeEvents();

    Destroy(Named("holder"));
    // Asking for the probe as well as its holder must not run its hooks twice.
    Destroy(probe);
    EXPECT_TRUE(probe);
    Advance(0);
    EXPECT_THAT(TakeEvents(), ElementsAre("a disable", "a destroy"));
    EXPECT_EQ(FindInstance<Probe>(), nullptr);
}

TEST_F(Scene, ComponentsOfALoaderGetTheirHooksToo) {
    Load(R"(Loader { objectName: "loader"; active: false; sourceComponent: Item { Probe { objectName: "a" } } })");
    Named("loader")->setProperty("active", true);
    Advance(0);
    // Loader discards its item by itself, with no call to Destroy, and the probe still has to get
    // its last two hooks.
    Named("loader")->setProperty("active", false);
    Advance(0);
    EXPECT_THAT(TakeEvents(), ElementsAre("a create", "a enable", "a start", "a disable", "a destroy"));
}

TEST_F(Scene, APersistentObjectOutlivesItsSceneWithItsBindings) {
    Load(R"(Item { objectName: "kept"; height: width * 2; Probe { objectName: "a" } } Probe { objectName: "b" })");
    SceneManager::MakePersistent(Named("kept"));
    TakeEvents();
    Load("", 1);
    Load("", 2);

    EXPECT_THAT(TakeEvents(), ElementsAre("b disable", "b destroy"));
    // The binding still works after two scene changes: a width of 21 gives a height of 42.
    Named("kept")->setWidth(21);
    EXPECT_EQ(Named("kept")->height(), 42);
}

TEST_F(Scene, ATemplateIsCreatedAtOnceWithItsPropertiesAndStartedLater) {
    const QQuickItem* root =
        Load(R"(property Component card: Item { property string who; Probe { objectName: who } })");
    // The value of who must be set before the create hook runs, because the probe's objectName is
    // bound to it and the entry would otherwise lack the "a".
    const QQuickItem* card = Instantiate(root->property("card").value<QQmlComponent*>(), nullptr, {{"who", "a"}});
    EXPECT_THAT(TakeEvents(), ElementsAre("a create", "a enable"));
    EXPECT_NE(GetComponent<Probe>(card), nullptr);
    Advance(0);
    EXPECT_THAT(TakeEvents(), ElementsAre("a start"));
}

TEST_F(Scene, AnAnimationStateEndsOnceAndHandsOverToTheNext) {
    Load(R"(StateAnimator { states: ({ Idle: { duration: 1, loop: true }, Spin: { duration: 0.5, next: "Idle" } }) })");
    auto* animator = FindComponent<StateAnimator>();
    QObject::connect(animator, &StateAnimator::stateEnded, [](const QString& state) { events.append(state); });

    animator->Play("Spin");
    Advance(0.25);
    EXPECT_NEAR(animator->Progress(), 0.5, 1e-3);
    // Spin ends at 0.5 s and Idle runs for the remaining 2.75 s. It passes its length of 1 s twice
    // in that time, but a looping state does not count as ended, so no "Idle" is noted.
    Advance(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("Spin"));
    EXPECT_EQ(animator->State(), "Idle");
}

#include "SceneTest.moc"
