/*
 * Runs a component that counts its own callbacks and routine resumes through running, paused and
 * stepped frames, and compares snapshots of the counts. A pause holds the counts and the game time
 * while frames go on being numbered, and a requested step lets the next frame advance the world.
 */
#include "tests/engine/core/engine_fixture.h"

namespace {

// Counts everything that makes the game advance: starts, fixed steps, frame callbacks and both
// kinds of waiting routine.
class Ticker : public engine::Component {
public:
    int starts = 0, steps = 0, frames = 0, nextFrames = 0, endOfFrames = 0;

protected:
    void start() override {
        ++starts;
        // Both routines begin in start, so neither can resume before the component has started.
        startRoutine(everyFrame());
        startRoutine(everyEndOfFrame());
    }
    void physicsStep() override { ++steps; }
    void update() override { ++frames; }

private:
    engine::Routine everyFrame() {
        for (;;) {
            co_await engine::nextFrame();
            ++nextFrames;
        }
    }
    engine::Routine everyEndOfFrame() {
        for (;;) {
            co_await engine::endOfFrame();
            ++endOfFrames;
        }
    }
};

// A snapshot of the ticker's counts together with the game time, so that one comparison shows
// whether anything at all advanced.
struct Counts {
    int starts, steps, frames, nextFrames, endOfFrames;
    float time;
    bool operator==(const Counts&) const = default;
};
Counts countsOf(const Ticker& ticker, engine::Engine& engine) {
    return {ticker.starts, ticker.steps, ticker.frames, ticker.nextFrames, ticker.endOfFrames, engine.time().time()};
}
// Lets the test framework print a failed comparison in words.
std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << c.starts << " starts, " << c.steps << " steps, " << c.frames << " frames, " << c.nextFrames
               << " next-frame and " << c.endOfFrames << " end-of-frame resumes at " << c.time << " s";
}

// The inspector's pause holds the world while the frames themselves go on; a step lets exactly one
// frame advance, with everything a running frame does (at 0.02 s a frame, one fixed step each).
TEST_F(EngineTest, APausedGameHoldsItsWorldAndAStepAdvancesExactlyOneFrame) {
    auto& ticker = engine.world().create("Ticker").add<Ticker>();
    frames(3);
    const Counts running = countsOf(ticker, engine);
    EXPECT_EQ(running.frames, 3);

    engine.setGamePaused(true);
    const std::int64_t frameBefore = engine.time().frameCount();
    frames(5);
    EXPECT_EQ(countsOf(ticker, engine), running) << "nothing advances while paused";
    EXPECT_EQ(engine.time().frameCount(), frameBefore + 5) << "the frames themselves go on";
    EXPECT_EQ(engine.time().deltaTime(), 0.0f);
    EXPECT_EQ(engine.time().unpausedDeltaTime(), 0.02f);

    engine.stepGameFrame();
    frames(1);
    const Counts stepped = countsOf(ticker, engine);
    // Starts stay at 1 because the ticker started before the pause; frames go from 3 to 4, and the
    // other counts rise by one.
    EXPECT_EQ(stepped, (Counts{1, running.steps + 1, 4, running.nextFrames + 1, running.endOfFrames + 1,
                               running.time + 0.02f}))
        << stepped;
    frames(3);
    EXPECT_EQ(countsOf(ticker, engine), stepped) << "held again after the step";

    engine.stepGameFrame();
    engine.stepGameFrame();
    // The first of these frames takes the step and the second is held, so frames go from 4 to 5;
    // two queued steps would have given 6.
    frames(2);
    EXPECT_EQ(countsOf(ticker, engine).frames, 5) << "steps asked for in one frame make one step";

    engine.setGamePaused(false);
    frames(2);
    // The two running frames take the count from 5 to 7.
    EXPECT_EQ(countsOf(ticker, engine).frames, 7);
}

TEST_F(EngineTest, AComponentMadeWhileTheGameIsPausedStartsWhenItGoesOn) {
    engine.setGamePaused(true);
    auto& ticker = engine.world().create("Ticker").add<Ticker>();
    frames(2);
    EXPECT_EQ(ticker.starts, 0);
    engine.stepGameFrame();
    frames(1);
    EXPECT_EQ(ticker.starts, 1);
    EXPECT_EQ(ticker.frames, 1);
}

TEST_F(EngineTest, AStepWithoutAPauseChangesNothing) {
    auto& ticker = engine.world().create("Ticker").add<Ticker>();
    // The two frames run next count anyway. If the request were kept, the first paused frame would
    // advance and the count would be 3.
    engine.stepGameFrame();
    frames(2);
    engine.setGamePaused(true);
    frames(2);
    EXPECT_EQ(ticker.frames, 2) << "the step asked for while running is not kept for later";
}

}  // namespace
