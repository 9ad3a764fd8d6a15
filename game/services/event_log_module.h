#pragma once
#include "engine/core/engine_module.h"
#include "game/services/event_log.h"

namespace game {

// Commits the event log at the end of every frame; when the application pauses (it may not come
// back) and at shutdown, it also waits for the file to be open, so that every call reaches it.
class EventLogModule : public engine::EngineModule {
public:
    explicit EventLogModule(EventLog& events) : events_(events) {}

    void endFrame(engine::Engine&) override { events_.commit(); }
    void applicationPaused(engine::Engine&, bool) override { events_.flush(); }
    void shutdown(engine::Engine&) override { events_.flush(); }

private:
    EventLog& events_;
};

}  // namespace game
