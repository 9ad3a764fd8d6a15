#include "engine/net/http_module.h"

#include "engine/core/engine.h"
#include "engine/core/frame_trace.h"

namespace engine {

HttpModule::HttpModule(Engine& engine) : engine_(engine) {
    engine_.provide<Http>(http_);
    http_.setTrace(engine.findService<FrameTrace>());
    engine_.addModule(*this);
}

HttpModule::~HttpModule() { engine_.withdraw<Http>(); }

}  // namespace engine
