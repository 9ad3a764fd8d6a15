/*
 * Wires a new UI module into the engine and, if there is one, the renderer, then takes back the
 * overlay and the service on destruction.
 */
#include "engine/ui/ui_setup.h"

#include "engine/core/engine.h"
#include "engine/render/renderer.h"

namespace engine {

UiSetup::UiSetup(Engine& engine, Renderer* renderer)
    : engine_(engine), renderer_(renderer), module_(std::make_unique<UiModule>(engine)) {
    engine.addModule(*module_);
    engine.provide<UiModule>(*module_);
    if (renderer_) renderer_->addOverlay(*module_);
    module_->inspector().setRenderer(renderer_);
}

UiSetup::~UiSetup() {
    if (renderer_) renderer_->removeOverlay(*module_);
    // A different module provided in the meantime stays registered.
    if (engine_.findService<UiModule>() == module_.get()) engine_.withdraw<UiModule>();
}

}  // namespace engine
