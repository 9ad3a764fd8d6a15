#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using engine::SceneObject;
using engine::World;

void addRecorder(SceneObject& object, std::vector<std::string>& journal, std::string label) {
    auto& recorder = object.add<Recorder>();
    recorder.journal = &journal;
    recorder.label = std::move(label);
}

class StepwiseLoadTest : public EngineTest {
protected:
    // A scene of three steps, each making one object with a recorder, and a kept object whose
    // recorder goes on through the load.
    void SetUp() override {
        engine.registerScene(0, "Old", [this](World& world) {
            SceneObject& kept = world.create("Kept");
            kept.keepAcrossLoads();
            addRecorder(kept, journal, "kept");
        });
        engine::Engine::SceneSteps steps;
        for (const char* name : {"a", "b", "c"})
            steps.push_back([this, name](World& world) {
                journal.push_back(std::string("build ") + name);
                addRecorder(world.create(name), journal, name);
            });
        engine.registerScene(1, "Stepwise", std::move(steps));
        engine.loadSceneNow(0);
        frames(1);
        journal.clear();
    }
};

// A step at the end of each frame; the new objects' callbacks wait for the last step and their
// first frame is the next one. The kept object runs through it all.
TEST_F(StepwiseLoadTest, EachStepEndsItsOwnFrameAndTheSceneStartsAfterTheLast) {
    engine.loadScene(1);
    EXPECT_FALSE(engine.sceneLoading()) << "asked for, not begun";
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"kept:frame@2", "build a"}));
    EXPECT_TRUE(engine.sceneLoading());
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"kept:frame@3", "build b"}));
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"kept:frame@4", "build c", "a:create 0", "a:enable", "b:create 0",
                                                 "b:enable", "c:create 0", "c:enable"}));
    EXPECT_FALSE(engine.sceneLoading());
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start", "c:start", "kept:frame@5", "a:frame@5",
                                                 "b:frame@5", "c:frame@5"}));
}

// The frames between the steps take no game time: the scene starts at the game time a build at
// once would have given it.
TEST_F(StepwiseLoadTest, TheFramesBetweenTheStepsTakeNoGameTime) {
    engine.loadScene(1);
    frames(1);
    const double whenAsked = engine.time().time();
    frames(2);
    EXPECT_EQ(engine.time().time(), whenAsked);
    EXPECT_EQ(engine.time().deltaTime(), 0.0f);
    frames(1);
    EXPECT_FLOAT_EQ(engine.time().time(), static_cast<float>(whenAsked + 0.02));
}

TEST_F(StepwiseLoadTest, ALoadNowRunsEveryStepAndALoadDuringABuildReplacesIt) {
    engine.loadSceneNow(1);
    EXPECT_FALSE(engine.sceneLoading());
    EXPECT_NE(engine.world().find("c"), nullptr);

    engine.loadScene(1);
    frames(1);  // a built again
    engine.loadScene(0);
    journal.clear();
    frames(1);
    EXPECT_FALSE(engine.sceneLoading());
    EXPECT_EQ(engine.activeSceneIndex(), 0);
    EXPECT_EQ(engine.world().findIncludingInactive("a"), nullptr) << "the half-built scene is gone";
    for (const std::string& line : journal) EXPECT_FALSE(line.starts_with("a:")) << "it never came alive: " << line;
    EXPECT_EQ(engine.world().findIncludingInactive("b"), nullptr);
}

}  // namespace
