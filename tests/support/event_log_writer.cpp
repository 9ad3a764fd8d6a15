// A test program that records service calls every frame until it is killed: each frame records 50
// calls whose arguments are the frame's number and the call's index, so that a frame whose calls
// reached the file can be told to be complete.
#include <string>

#include "engine/core/core.h"
#include "game/services/event_log.h"
#include "game/services/event_log_module.h"

namespace {

class CallWriter : public engine::Component {
public:
    game::EventLog* events = nullptr;

protected:
    void update() override {
        const auto frame = engine().time().frameCount();
        for (int call = 0; call < 50; ++call) events->record("Writer", "call", {frame, call});
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    engine::Engine engine(engine::EngineOptions{.fixedFrameTime = 0.02f});
    game::EventLog events(engine.log());
    events.keepIn(argv[1]);
    game::EventLogModule module(events);
    engine.addModule(module);
    engine.world().create("Writer").add<CallWriter>().events = &events;
    engine.run();
    return 0;
}
