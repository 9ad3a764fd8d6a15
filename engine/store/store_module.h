#pragma once
#include "engine/core/engine_module.h"

namespace engine {

class Settings;

// Commits the stored settings at the end of every frame, when the application pauses (durably:
// safe from a power cut too) and at shutdown, so that a process killed at any moment loses at
// most the writes of its last frame.
class StoreModule : public EngineModule {
public:
    explicit StoreModule(Settings& settings) : settings_(settings) {}

    void endFrame(Engine&) override;
    void applicationPaused(Engine&, bool paused) override;
    void enteredBackground(Engine&) override;
    void shutdown(Engine&) override;

private:
    Settings& settings_;
};

}  // namespace engine
