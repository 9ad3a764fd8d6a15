#include "engine/store/store_module.h"

#include "engine/core/engine.h"
#include "engine/core/frame_trace.h"
#include "engine/store/settings.h"

namespace engine {

void StoreModule::endFrame(Engine& engine) {
    const TraceSpan span(engine.findService<FrameTrace>(), "store commit");
    settings_.commit();
}

// Resuming has nothing to write that the next frame's commit would not write too, but committing
// costs nothing when nothing changed.
void StoreModule::applicationPaused(Engine&, bool) { settings_.commit(); }

void StoreModule::shutdown(Engine&) { settings_.commit(); }

}  // namespace engine
