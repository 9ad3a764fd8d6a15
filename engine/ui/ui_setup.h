#pragma once
#include <memory>

#include "engine/ui/ui_module.h"

namespace engine {

class Engine;
class Renderer;

// The program's one call to get a UI: creates the UI module, adds it to the engine (after the
// input module, which must be added first), provides it as a service and draws it over the
// renderer's picture. Without a renderer the UI still lays out, takes input and runs the GUI
// draws. Destroy it before the renderer and the engine.
class UiSetup {
public:
    UiSetup(Engine& engine, Renderer* renderer);
    ~UiSetup();
    UiSetup(const UiSetup&) = delete;
    UiSetup& operator=(const UiSetup&) = delete;

    UiModule& module() { return *module_; }

private:
    Engine& engine_;
    Renderer* renderer_;
    std::unique_ptr<UiModule> module_;
};

}  // namespace engine
