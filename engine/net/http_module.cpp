/*
 * Publishes the Http service before joining the engine's modules; the destructor withdraws it
 * while http_ still exists, since members are destroyed afterwards.
 */
#include "engine/net/http_module.h"

#include "engine/core/engine.h"
#include "engine/core/frame_trace.h"

namespace engine {

HttpModule::HttpModule(Engine& engine, std::string libraryFile)
    : engine_(engine), http_(engine.log(), std::move(libraryFile)) {
    engine_.provide<Http>(http_);
    http_.setTrace(engine.findService<FrameTrace>());
    engine_.addModule(*this);
}

HttpModule::~HttpModule() { engine_.withdraw<Http>(); }

}  // namespace engine
