#include "engine/input/input_module.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/platform_events.h"
#include "support/engine_fixture.h"

namespace {

using engine::Input;
using engine::InputModule;
using engine::InputScript;

// Writes down, in each of its frame callbacks, what the input says in a compact form:
//   "0:phr" button 0 pressed/held/released this frame, "@x,y" the pointer, "Escape:ph" a key,
//   "tilt x,y,z" a non-zero acceleration, "click NAME" a click request.
class InputProbe : public engine::Component {
public:
    std::vector<std::string> frames;

protected:
    void update() override { frames.push_back(describe(service<Input>())); }

private:
    static std::string flags(bool pressed, bool held, bool released) {
        return std::string(pressed ? "p" : "") + (held ? "h" : "") + (released ? "r" : "");
    }
    static std::string describe(const Input& input) {
        std::string text;
        for (int button = 0; button < Input::kButtons; ++button) {
            const std::string state =
                flags(input.pointerPressed(button), input.pointerHeld(button), input.pointerReleased(button));
            if (!state.empty()) text += fmt::format("{}:{} ", button, state);
        }
        text += fmt::format("@{:g},{:g}", input.pointerPosition().x, input.pointerPosition().y);
        for (const char* key : {"Escape", "Left"}) {
            const std::string state = flags(input.keyPressed(key), input.keyHeld(key), input.keyReleased(key));
            if (!state.empty()) text += fmt::format(" {}:{}", key, state);
        }
        if (const engine::Vec3 a = input.acceleration(); a != engine::Vec3(0, 0, 0))
            text += fmt::format(" tilt {:g},{:g},{:g}", a.x, a.y, a.z);
        for (const std::string& name : input.clickRequests()) text += " click " + name;
        return text;
    }
};

InputScript scriptOf(std::string_view text) {
    std::string error;
    auto script = InputScript::parse(text, error);
    EXPECT_TRUE(script) << error;
    return script ? *script : InputScript{};
}

// An engine stepping 0.02 s a frame with the input module and a probe; optionally a
// PlatformEvents of its own, standing in for the window's.
class InputRig {
public:
    explicit InputRig(std::optional<InputScript> script, bool withPlatform = false) {
        if (withPlatform) fixture.engine().provide<engine::PlatformEvents>(events);
        module = std::make_unique<InputModule>(fixture.engine(), std::move(script));
        fixture.engine().addModule(*module);
        probe = &fixture.world().create("Probe").add<InputProbe>();
    }
    // The engine calls its modules when it shuts down: before the module goes.
    ~InputRig() { fixture.engine().shutdown(); }

    const std::string& frame(int number) const { return probe->frames.at(static_cast<std::size_t>(number - 1)); }
    float tiltAt(int number) const { return acceleration.at(static_cast<std::size_t>(number - 1)).x; }
    void runRecordingTilt(int frames) {
        for (int i = 0; i < frames; ++i) {
            fixture.frames(1);
            acceleration.push_back(module->input().acceleration());
        }
    }

    testing_support::EngineFixture fixture;
    engine::PlatformEvents events;
    std::unique_ptr<InputModule> module;
    InputProbe* probe = nullptr;
    std::vector<engine::Vec3> acceleration;
};

TEST(InputModule, ProvidesTheInputAndWithdrawsItWhenItGoes) {
    testing_support::EngineFixture fixture;
    {
        InputModule module(fixture.engine(), std::nullopt);
        EXPECT_EQ(fixture.engine().findService<Input>(), &module.input());
    }
    EXPECT_EQ(fixture.engine().findService<Input>(), nullptr);
}

// Each scripted event shows in exactly its frame's state; held state lasts until its release.
TEST(InputModule, ScriptedEventsGiveThePerFrameState) {
    InputRig rig(scriptOf("3 down 100 360\n"
                          "5 move 120 300\n"
                          "7 up 130 200\n"
                          "8 down1 10 20\n"
                          "8 up1 10 20      # pressed and released in one frame\n"
                          "9 key Escape down\n"
                          "11 key Escape up\n"
                          "12 tilt 0.5 -1 0\n"
                          "13 click /Canvas/PlayButton\n"
                          "14 quit\n"));
    rig.fixture.engine().run(100);
    const char* expected[] = {
        "@0,0",                                 // 1
        "@0,0",                                 // 2
        "0:ph @100,360",                        // 3
        "0:h @100,360",                         // 4
        "0:h @120,300",                         // 5
        "0:h @120,300",                         // 6
        "0:r @130,200",                         // 7
        "1:pr @10,20",                          // 8
        "@10,20 Escape:ph",                     // 9
        "@10,20 Escape:h",                      // 10
        "@10,20 Escape:r",                      // 11
        "@10,20 tilt 0.5,-1,0",                 // 12
        "@10,20 tilt 0.5,-1,0 click /Canvas/PlayButton",  // 13
        "@10,20 tilt 0.5,-1,0",                 // 14: quit ends the run after this frame
    };
    ASSERT_EQ(rig.probe->frames.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(rig.probe->frames[i], expected[i]) << "frame " << i + 1;
}

// Keys tilt x by 0.08 a frame at 0.02 s (4 g per second) and level off the same way; while they
// tilt they win over the script's reading, which stands again once they are level.
TEST(InputModule, KeysTiltSmoothlyAndTheReadingStandsWhenLevel) {
    InputRig rig(scriptOf("2 key Right down\n"
                          "20 key Right up\n"
                          "25 tilt 0.3 -1 0\n"
                          "40 key A down\n"
                          "45 key D down\n"));
    rig.runRecordingTilt(50);
    const struct {
        int frame;
        float x;
    } expected[] = {{1, 0},    {2, 0.08f},  {3, 0.16f},   {13, 0.96f},  {14, 1},      {19, 1},     {20, 0.92f},
                    {26, 0.44f}, {31, 0.04f}, {32, 0.3f}, {39, 0.3f}, {40, -0.08f}, {44, -0.4f}, {45, -0.32f},
                    {48, -0.08f}, {49, 0.3f}};
    for (const auto& point : expected) EXPECT_NEAR(rig.tiltAt(point.frame), point.x, 1e-5f) << "frame " << point.frame;
    EXPECT_EQ(rig.tiltAt(14), 1.0f);  // lands on full tilt exactly
    EXPECT_FLOAT_EQ(rig.acceleration.at(25).y, -1.0f);
}

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button = {type, 0, 0, which, button, static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN), 1, 0, x, y};
    return event;
}
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}
SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    return event;
}

// The player's events, as the window hands them on, against the state of the frame that follows
// (the screen is 1280 x 720; SDL counts from the top-left, the game from the bottom-left).
TEST(InputModule, ThePlayersEventsGiveThePerFrameState) {
    InputRig rig(std::nullopt, true);
    const struct {
        std::vector<SDL_Event> events;
        const char* expected;
    } frames[] = {
        {{mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)}, "0:ph @10,699"},
        {{mouseMotion(30, 40)}, "0:h @30,679"},
        {{mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40)}, "0:r @30,679"},
        {{mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 719), mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 719)},
         "1:pr @0,0"},
        // The mouse events SDL makes from a finger do not count twice.
        {{mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 600, 600, SDL_TOUCH_MOUSEID), mouseMotion(9, 9, SDL_TOUCH_MOUSEID)},
         "@0,0"},
        // The first finger is the primary pointer; a second one changes nothing.
        {{finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f)}, "0:ph @319.75,359.5"},
        {{finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 7, 0.5f, 0.0f)}, "0:h @639.5,719"},
        {{finger(SDL_FINGERUP, 8, 0.1f, 0.1f)}, "0:h @639.5,719"},
        {{finger(SDL_FINGERUP, 7, 0.5f, 0.0f)}, "0:r @639.5,719"},
        {{finger(SDL_FINGERDOWN, 9, 1.0f, 1.0f)}, "0:ph @1279,0"},
        {{finger(SDL_FINGERUP, 9, 1.0f, 1.0f), key(SDL_KEYDOWN, SDLK_ESCAPE)}, "0:r @1279,0 Escape:ph"},
        {{key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_LEFT)}, "@1279,0 Escape:r Left:ph tilt -0.08,0,0"},
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        for (const SDL_Event& event : frames[i].events) rig.events.dispatch(event);
        rig.fixture.frames(1);
        EXPECT_EQ(rig.probe->frames.back(), frames[i].expected) << "frame " << i + 1;
    }
}

SDL_Event stick(Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    event.caxis.value = value;
    return event;
}
SDL_Event accelerometer(float x, float y, float z) {
    SDL_Event event{};
    event.type = SDL_SENSORUPDATE;
    event.sensor.data[0] = x;
    event.sensor.data[1] = y;
    event.sensor.data[2] = z;
    return event;
}

// The accelerometer reads in g, lying face up as z = -1; the stick gives x directly outside its
// dead zone; held keys win over the stick.
TEST(InputModule, AccelerometerAndStickGiveTheAcceleration) {
    InputRig rig(std::nullopt, true);
    const struct {
        std::vector<SDL_Event> events;
        engine::Vec3 expected;
    } frames[] = {
        {{accelerometer(0, 0, SDL_STANDARD_GRAVITY)}, {0, 0, -1}},
        {{accelerometer(-SDL_STANDARD_GRAVITY / 2, 0, SDL_STANDARD_GRAVITY)}, {0.5f, 0, -1}},
        {{stick(-32768)}, {-1, 0, -1}},
        {{stick(16384)}, {16384.0f / 32767, 0, -1}},
        {{stick(3000)}, {0.5f, 0, -1}},  // inside the dead zone: the accelerometer's x again
        {{stick(32767), key(SDL_KEYDOWN, SDLK_a)}, {-0.08f, 0, -1}},
        {{key(SDL_KEYUP, SDLK_a)}, {1, 0, -1}},  // level again in this frame: the stick stands
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        for (const SDL_Event& event : frames[i].events) rig.events.dispatch(event);
        rig.runRecordingTilt(1);
        const engine::Vec3 got = rig.acceleration.back();
        const engine::Vec3 want = frames[i].expected;
        EXPECT_NEAR(got.x, want.x, 1e-5f) << "frame " << i + 1;
        EXPECT_NEAR(got.y, want.y, 1e-5f) << "frame " << i + 1;
        EXPECT_NEAR(got.z, want.z, 1e-5f) << "frame " << i + 1;
    }
}

// Tilting the phone towards the player's right reads x > 0 however it is held: the script's
// reading is along the device's axes, as the sensor's is, and the display's orientation turns it.
TEST(InputModule, TheReadingIsTurnedForTheDisplaysOrientation) {
    InputRig rig(scriptOf("1 tilt 0.5 0 -0.8\n"                                  // no orientation known
                          "2 orientation landscape-left\n2 tilt 0 -0.5 -0.8\n"   // the phone's top to the left
                          "3 orientation landscape-right\n3 tilt 0 0.5 -0.8\n"
                          "4 orientation portrait\n4 tilt 0.5 0 -0.8\n"
                          "5 orientation landscape-left\n5 tilt 0.5 0 -0.8\n"),  // portrait's right: the display's up
                 true);
    rig.runRecordingTilt(5);
    const engine::Vec3 expected[] = {{0.5f, 0, -0.8f}, {0.5f, 0, -0.8f}, {0.5f, 0, -0.8f}, {0.5f, 0, -0.8f},
                                     {0, 0.5f, -0.8f}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(rig.acceleration[i].x, expected[i].x, 1e-6f) << "frame " << i + 1;
        EXPECT_NEAR(rig.acceleration[i].y, expected[i].y, 1e-6f) << "frame " << i + 1;
    }

    // The sensor's own events are turned the same way.
    rig.events.dispatch(accelerometer(0, SDL_STANDARD_GRAVITY / 2, SDL_STANDARD_GRAVITY));
    rig.runRecordingTilt(1);
    EXPECT_NEAR(rig.acceleration.back().x, 0.5f, 1e-6f);
}

}  // namespace
