/*
 * Builds three small scenes out of components that report to the engine's log. Scene 0 hands over
 * to scene 1 in its start, scene 1 counts 90 frames and loads scene 2, and scene 2 counts on
 * without leaving. The counters and the pointer echo write frame numbers and whole coordinates, so
 * runs with the same frames and input can be compared line by line.
 */
#include "support/fixture_scenes.h"

#include <string>

#include "engine/core/core.h"
#include "engine/input/input.h"

namespace testing_support {

namespace {

// Sets the frame rate and moves on to the next scene at its start.
class SceneHandOver : public engine::Component {
public:
    int nextScene = 1;

protected:
    void start() override {
        engine().time().setTargetFrameRate(60);
        engine().log().write("boot: loading scene " + std::to_string(nextScene));
        engine().loadScene(nextScene);
    }
};

// Writes a line every `interval` frames; with `loadAfter` set, loads `nextScene` after that many.
class FrameCounter : public engine::Component {
public:
    std::string label;
    // Must not be 0, since the frame count is divided by it.
    int interval = 60;
    // At 0 the counter never loads another scene.
    int loadAfter = 0;
    int nextScene = 0;

protected:
    void start() override { engine().log().write(label + ": started in frame " + frameText()); }
    void update() override {
        // Counted before the tests, so the first update is frame 1. With an interval of 60 and
        // loadAfter 90, a line is written at 60 and the next scene is asked for at 90.
        ++frames_;
        if (frames_ % interval == 0) engine().log().write(label + ": " + std::to_string(frames_) + " frames");
        // Equality, not "at least", so the load is requested once even if further updates follow.
        if (loadAfter > 0 && frames_ == loadAfter) {
            engine().log().write(label + ": loading scene " + std::to_string(nextScene));
            engine().loadScene(nextScene);
        }
    }

private:
    std::string frameText() const { return std::to_string(engine().time().frameCount()); }
    // This component's own updates, unlike frameText, which gives the engine's frame number.
    int frames_ = 0;
};

// Echoes the pointer's presses, the frames it is held in and its releases, when an input module
// provides the input.
class PointerEcho : public engine::Component {
protected:
    void update() override {
        const engine::Input* input = engine().findService<engine::Input>();
        // Without an input service there is nothing to echo, and the scenes still run.
        if (!input) return;
        for (int button = 0; button < engine::Input::kButtons; ++button) {
            const std::string pointer = "pointer " + std::to_string(button);
            // Press, hold and release are tested separately, so one frame can write several lines
            // for a button, in this order.
            if (input->pointerPressed(button)) engine().log().write(pointer + " down at " + position(*input));
            if (input->pointerHeld(button))
                engine().log().write(pointer + " held in frame " + std::to_string(engine().time().frameCount()));
            if (input->pointerReleased(button)) engine().log().write(pointer + " up at " + position(*input));
        }
    }

private:
    static std::string position(const engine::Input& input) {
        const engine::Vec2 at = input.pointerPosition();
        // The cast drops the fraction, so 12.9 is written as 12.
        return std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y));
    }
};

}  // namespace

void FixtureScenes::registerAll(engine::Engine& engine) {
    // The functions given here fill a world when their scene is loaded; registering creates no
    // objects.
    engine.registerScene(0, "Boot", [](engine::World& world) { world.create("Boot").add<SceneHandOver>(); });
    engine.registerScene(1, "Menu", [](engine::World& world) {
        auto& counter = world.create("Counter").add<FrameCounter>();
        counter.label = "menu";
        counter.loadAfter = 90;
        counter.nextScene = 2;
        world.create("Pointer").add<PointerEcho>();
    });
    engine.registerScene(2, "Play", [](engine::World& world) {
        // loadAfter keeps its 0, so this scene runs until the program ends.
        world.create("Counter").add<FrameCounter>().label = "play";
        world.create("Pointer").add<PointerEcho>();
    });
}

}  // namespace testing_support
