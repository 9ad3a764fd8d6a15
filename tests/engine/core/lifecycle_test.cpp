/*
 * Checks when the engine calls a component's callbacks and when objects come and go, mostly by
 * comparing the journal that Recorder components write with an expected sequence. Objects are made
 * directly, by registered scene builders or from a template, and then a known number of frames is
 * run. Destroy requests and requested scene loads are carried out at the end of a frame, so the
 * number of frames between steps is part of what is tested.
 */
#include <algorithm>

#include "tests/engine/core/engine_fixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::World;

// Keeps the order of the entries and matches anywhere in the text, label included, so a label must
// not contain the callback name being looked for.
std::vector<std::string> only(const std::vector<std::string>& journal, const std::string& callback) {
    std::vector<std::string> matching;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(matching),
                 [&](const std::string& entry) { return entry.find(callback) != std::string::npos; });
    return matching;
}

// The fields are set after add returns. On an active object outside a builder the creation
// callback has already run by then, with no journal to write to, so its entry is missing; inside a
// builder or on an inactive object it runs later and is recorded.
Recorder& addRecorder(SceneObject& object, std::vector<std::string>& journal, std::string label) {
    auto& recorder = object.add<Recorder>();
    recorder.journal = &journal;
    recorder.label = std::move(label);
    return recorder;
}

TEST_F(EngineTest, StartRunsOnceAtTheFirstActivationAndNotWhileInactive) {
    SceneObject& object = engine.world().create("Sleeper");
    object.setActive(false);
    addRecorder(object, journal, "a");
    frames(3);
    EXPECT_TRUE(journal.empty());

    object.setActive(true);
    frames(2);
    object.setActive(false);
    frames(2);
    object.setActive(true);
    frames(1);
    // Frames 1 to 3 pass while the object is inactive, 4 and 5 run, 6 and 7 are skipped and 8
    // runs. The second activation brings another enable but no second create or start.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create 0", "a:enable", "a:start", "a:frame@4", "a:frame@5",
                                                 "a:disable", "a:enable", "a:frame@8"}));
}

TEST_F(EngineTest, AnInactiveParentKeepsItsChildrenFromStarting) {
    SceneObject& parent = engine.world().create("Parent");
    parent.setActive(false);
    addRecorder(engine.world().create("Child", &parent), journal, "child");
    frames(2);
    EXPECT_TRUE(only(journal, "start").empty());
    parent.setActive(true);
    frames(1);
    EXPECT_EQ(only(journal, "start"), std::vector<std::string>{"child:start"});
}

// The order is that in which the components were added, not that of their objects: b on Second
// comes before a on First, although First was created earlier.
TEST_F(EngineTest, StartsAndFrameCallbacksRunInCreationOrder) {
    SceneObject& first = engine.world().create("First");
    SceneObject& second = engine.world().create("Second");
    addRecorder(second, journal, "b");
    addRecorder(first, journal, "a");
    addRecorder(second, journal, "c");
    frames(1);
    EXPECT_EQ(only(journal, "start"), (std::vector<std::string>{"b:start", "a:start", "c:start"}));
    EXPECT_EQ(only(journal, "frame"), (std::vector<std::string>{"b:frame@1", "a:frame@1", "c:frame@1"}));
}

TEST_F(EngineTest, BuildersSetFieldsBeforeCreationCallbacksRun) {
    engine.registerScene(0, "Scene", [this](World& world) {
        SceneObject& object = world.create("Built");
        Recorder& recorder = addRecorder(object, journal, "scene");
        recorder.value = 7;
    });
    engine.registerTemplate(engine::Template("Effect", [this](World& world) -> SceneObject& {
        SceneObject& root = world.create("Effect");
        addRecorder(root, journal, "template").value = 9;
        return root;
    }));
    engine.loadSceneNow(0);
    engine.findTemplate("Effect")->instantiate(engine.world(), {1, 2, 3});
    // The values 7 and 9 are assigned after add, so seeing them in the create entries shows that
    // creation callbacks wait until the builder has finished. No frame has run, so there is no
    // start entry yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"scene:create 7", "scene:enable", "template:create 9",
                                                 "template:enable"}));
    EXPECT_EQ(engine.world().find("Effect")->transform().position(), engine::Vec3(1, 2, 3));
}

// Requests a scene load from its frame callback.
class SceneSwitcher : public Recorder {
public:
    int target = 0;

protected:
    void update() override {
        Recorder::update();
        // Only a request: the rest of the frame still runs on the old scene, unlike loadSceneNow,
        // which loads at once.
        engine().loadScene(target);
    }
};

TEST_F(EngineTest, ALoadRequestedInAFrameLetsThatFrameFinishOnTheOldObjects) {
    engine.registerScene(1, "Old", [this](World& world) {
        auto& switcher = world.create("Switcher").add<SceneSwitcher>();
        switcher.journal = &journal;
        switcher.label = "switcher";
        switcher.target = 2;
        addRecorder(world.create("Bystander"), journal, "bystander");
    });
    engine.registerScene(2, "New", [this](World& world) { addRecorder(world.create("Newcomer"), journal, "new"); });
    engine.loadSceneNow(1);
    // Drops the create and enable entries of the old scene, so the sequence below begins with the
    // first frame.
    journal.clear();
    frames(1);
    // Both old objects finish frame 1 before either is torn down, each gets its disable before its
    // destroy, and the new scene is created after that. Its start waits for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"switcher:start", "bystander:start", "switcher:frame@1",
                                                 "bystander:frame@1", "switcher:disable", "switcher:destroy",
                                                 "bystander:disable", "bystander:destroy", "new:create 0",
                                                 "new:enable"}));
    EXPECT_EQ(engine.activeSceneIndex(), 2);
    EXPECT_EQ(engine.world().find("Switcher"), nullptr);
    frames(1);
    EXPECT_EQ(journal.back(), "new:frame@2");
}

// A one-per-run service: the first keeps its object across loads, later ones destroy their own.
class RunService : public engine::Component {
public:
    static inline engine::Instance<RunService> instance;

protected:
    void onCreate() override {
        if (instance) {
            // A duplicate must return before the lines below, or it would replace the instance and
            // keep itself across loads.
            object().destroy();
            return;
        }
        instance = this;
        object().keepAcrossLoads();
    }
};

TEST_F(EngineTest, KeptObjectsSurviveLoadsAndLaterDuplicatesDestroyThemselves) {
    engine.registerScene(0, "Menu", [](World& world) {
        SceneObject& service = world.create("Service");
        service.add<RunService>();
        world.create("Child", &service);
        world.create("Scenery");
    });
    engine.loadSceneNow(0);
    RunService* const first = RunService::instance.get();
    ASSERT_NE(first, nullptr);
    engine.loadScene(0);
    // Two frames leave room for both the requested load and the duplicate's own destroy. The
    // counts of one show that the kept service holds on to its child, that the duplicate's child
    // goes with it, and that the old scenery is replaced.
    frames(2);
    EXPECT_EQ(RunService::instance.get(), first);
    const auto& objects = engine.world().objects();
    const auto named = [&](const std::string& name) {
        return std::count_if(objects.begin(), objects.end(), [&](const auto& object) { return object->name() == name; });
    };
    EXPECT_EQ(named("Service"), 1);
    EXPECT_EQ(named("Child"), 1);
    EXPECT_EQ(named("Scenery"), 1);
    EXPECT_NE(engine.world().find("/Service/Child"), nullptr);
}

TEST_F(EngineTest, DestroyedObjectsReadAsAbsentFromTheEndOfTheFrame) {
    SceneObject& object = engine.world().create("Doomed");
    Recorder& recorder = addRecorder(object, journal, "doomed");
    const Ref<SceneObject> objectRef(object);
    const Ref<Recorder> componentRef(recorder);
    // Never given a target, so reaching through it throws just as reaching through a destroyed one
    // does.
    const Ref<Recorder> never;
    frames(1);
    object.destroy();
    EXPECT_TRUE(objectRef);  // requested at once, carried out at the end of the frame
    EXPECT_TRUE(componentRef);
    frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(objectRef.get(), nullptr);
    EXPECT_THROW(componentRef->label, engine::MissingReference);
    EXPECT_THROW(*never, engine::MissingReference);
    EXPECT_EQ(only(journal, "destroy"), std::vector<std::string>{"doomed:destroy"});
}

// Destroys another object from its own destroy callback, as an owner of a helper object does.
class Cascader : public engine::Component {
public:
    Ref<SceneObject> helper;

protected:
    void onDestroy() override {
        // Uses get because the helper may already be gone or never set; it then answers null,
        // where the arrow would throw.
        if (SceneObject* object = helper.get()) object->destroy();
    }
};

TEST_F(EngineTest, AnObjectDestroyedFromADestroyCallbackGoesInTheSameFrame) {
    SceneObject& owner = engine.world().create("Owner");
    SceneObject& helper = engine.world().create("Helper");
    addRecorder(helper, journal, "helper");
    owner.add<Cascader>().helper = &helper;
    const Ref<SceneObject> helperRef(helper);
    frames(1);
    owner.destroy();
    frames(1);
    EXPECT_FALSE(helperRef);
    EXPECT_EQ(engine.world().find("Helper"), nullptr);
    EXPECT_EQ(only(journal, "destroy"), std::vector<std::string>{"helper:destroy"});
    frames(1);
    // The helper still ran in frame 2, at whose end it was destroyed, so the third frame adds
    // nothing to its two entries.
    EXPECT_EQ(only(journal, "frame").size(), 2u);
}

// Reaches through a reference that a scene forgot to set.
class Reacher : public engine::Component {
public:
    Ref<Recorder> target;
    int reached = 0;

protected:
    void update() override {
        // The target is never set, so this throws before the count below is raised, and reached
        // stays 0.
        target->value = 1;
        ++reached;
    }
};

TEST_F(EngineTest, ReachingThroughAnAbsentReferenceIsReportedOnceAndTheFrameGoesOn) {
    SceneObject& holder = engine.world().create("Holder");
    const Reacher& reacher = engine.world().create("Child", &holder).add<Reacher>();
    // Made after the reacher, so its callback comes later in the frame; three entries show that
    // the exception did not cut the frame short.
    addRecorder(engine.world().create("After"), journal, "after");
    frames(3);
    EXPECT_EQ(reacher.reached, 0);
    EXPECT_EQ(only(journal, "frame").size(), 3u);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"[engine] missing reference in Reacher on /Holder/Child during frame: "
                                       "a reference to Recorder is absent"});
}

}  // namespace
