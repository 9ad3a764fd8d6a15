#include "engine/app/application_life_cycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/platform_events.h"
#include "support/engine_fixture.h"

namespace {

using engine::ApplicationLifeCycle;

// Writes down what the engine tells its modules and components about the life cycle.
class LifeCycleProbe : public engine::EngineModule {
public:
    std::vector<std::string> seen;

    void applicationPaused(engine::Engine&, bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void enteredBackground(engine::Engine&) override { seen.push_back("background"); }
    void releaseRebuildable(engine::Engine&) override { seen.push_back("release"); }
};

class PauseListener : public engine::Component {
public:
    std::vector<bool>* seen = nullptr;

protected:
    void applicationPaused(bool paused) override { seen->push_back(paused); }
};

SDL_Event eventOf(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event windowEvent(Uint8 kind) {
    SDL_Event event = eventOf(SDL_WINDOWEVENT);
    event.window.event = kind;
    return event;
}

class LifeCycleTest : public ::testing::Test {
protected:
    LifeCycleTest() {
        fixture.engine().addModule(probe);
        fixture.world().create("Listener").add<PauseListener>().seen = &componentPauses;
    }

    void send(std::initializer_list<SDL_Event> sent) {
        for (const SDL_Event& event : sent) events.dispatch(event);
        fixture.frames(1);
    }

    // In the order they must be made: the engine calls the probe and the component until it is gone.
    std::vector<bool> componentPauses;
    LifeCycleProbe probe;
    engine::PlatformEvents events;
    testing_support::EngineFixture fixture;
    ApplicationLifeCycle lifeCycle{fixture.engine(), &events};
};

// The application stays paused for as long as any reason holds: no focus, minimised, background.
TEST_F(LifeCycleTest, EveryReasonToPauseHoldsThePauseUntilItEnds) {
    const struct {
        std::vector<SDL_Event> events;
        bool paused;
    } steps[] = {
        {{windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, true},
        {{windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}, false},
        {{windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, true},
        {{windowEvent(SDL_WINDOWEVENT_RESTORED)}, true},  // still without focus
        {{windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}, false},
        {{eventOf(SDL_APP_WILLENTERBACKGROUND), eventOf(SDL_APP_DIDENTERBACKGROUND)}, true},
        {{windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}, true},  // focus does not end the background
        {{eventOf(SDL_APP_WILLENTERFOREGROUND), eventOf(SDL_APP_DIDENTERFOREGROUND)}, false},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        for (const SDL_Event& event : steps[i].events) events.dispatch(event);
        fixture.frames(1);
        EXPECT_EQ(fixture.engine().applicationPaused(), steps[i].paused) << "step " << i + 1;
    }
    EXPECT_EQ(componentPauses, (std::vector<bool>{true, false, true, false, true, false}));
}

// Going to the background makes the modules safe once, also when the window had lost its focus
// (and so the pause) before.
TEST_F(LifeCycleTest, TheBackgroundReachesEveryModuleOnceEvenWhenAlreadyPaused) {
    send({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    send({eventOf(SDL_APP_WILLENTERBACKGROUND), eventOf(SDL_APP_DIDENTERBACKGROUND)});
    send({eventOf(SDL_APP_DIDENTERFOREGROUND), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"pause", "background", "resume"}));
}

TEST_F(LifeCycleTest, LowMemoryReleasesAndTerminatingMakesSafeAndQuits) {
    send({eventOf(SDL_APP_LOWMEMORY)});
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"release"}));
    EXPECT_FALSE(fixture.engine().applicationPaused());
    EXPECT_FALSE(fixture.engine().quitRequested());

    send({eventOf(SDL_APP_TERMINATING)});
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"release", "pause", "background"}));
    EXPECT_TRUE(fixture.engine().quitRequested());
}

}  // namespace
