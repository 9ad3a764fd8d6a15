#include "tests/engine/core/engine_fixture.h"

namespace {

// Counts the physics steps of each frame.
class StepCounter : public engine::Component {
public:
    std::vector<int> stepsPerFrame{0};  // the last entry counts the frame under way

protected:
    void physicsStep() override { ++stepsPerFrame.back(); }
    void update() override { stepsPerFrame.push_back(0); }
};

TEST(TimeTest, PhysicsStepsFollowTheFrameTime) {
    const struct {
        float frameTime;
        int frames;
        int steps;
        int mostInAFrame;
    } cases[] = {
        {0.02f, 1000, 1000, 1},
        {0.0166667f, 300, 250, 1},  // 60 frames per second: 50 steps per second
        {0.0166667f, 6000, 5000, 1},
        {0.05f, 100, 250, 3},
        {0.01f, 100, 50, 1},
    };
    for (const auto& test : cases) {
        engine::Engine engine(engine::EngineOptions{.fixedFrameTime = test.frameTime});
        auto& counter = engine.world().create("Counter").add<StepCounter>();
        engine.runFrame();  // the first frame starts the counter; its steps run before it can count
        counter.stepsPerFrame.assign(1, 0);
        engine.run(test.frames);
        counter.stepsPerFrame.pop_back();
        int total = 0, most = 0;
        for (const int steps : counter.stepsPerFrame) {
            total += steps;
            most = std::max(most, steps);
        }
        EXPECT_EQ(total, test.steps) << test.frameTime;
        EXPECT_EQ(most, test.mostInAFrame) << test.frameTime;
        EXPECT_EQ(engine.time().frameCount(), test.frames + 1);
        EXPECT_EQ(engine.time().deltaTime(), test.frameTime);
        EXPECT_NEAR(engine.time().time(), test.frameTime * (test.frames + 1), 1e-3);
    }
}

}  // namespace
