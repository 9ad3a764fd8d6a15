#include "engine/store/store_module.h"

#include "engine/core/engine.h"
#include "engine/core/frame_trace.h"
#include "engine/store/settings.h"

namespace engine {

void StoreModule::endFrame(Engine& engine) {
    const TraceSpan span(engine.findService<FrameTrace>(), "store commit");
    settings_.commit();
}

// Going to the background is where a phone may end the process or lose power: what is stored is
// made durable then. Resuming has nothing to write that the next frame's commit would not write
// too, but committing costs nothing when nothing changed.
void StoreModule::applicationPaused(Engine&, bool paused) {
    if (paused)
        settings_.commitDurably();
    else
        settings_.commit();
}

// A phone may end the process in the background without a quit.
void StoreModule::enteredBackground(Engine&) { settings_.commit(); }

void StoreModule::shutdown(Engine&) { settings_.commit(); }

}  // namespace engine
