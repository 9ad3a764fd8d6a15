#pragma once
#include <memory>
#include <optional>

#include "engine/core/engine_module.h"
#include "engine/input/device_acceleration.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/platform_input.h"

namespace engine {

class Engine;
class InputDevices;

// The frame's input. Provides the Input as a service while it lives. At the start of each frame
// it begins the Input's frame, applies the player's events that the window read for this frame
// (through the PlatformEvents service, when the window module, added before this one, provides
// it), then the script's events of this frame number (Time::frameCount), and last the device
// acceleration. A script's 'quit' asks the engine to quit; its 'click' is left for the UI module,
// which is added after this one; its 'app' and 'orientation' lines are sent as the platform's
// events to every listener of them, this module included.
class InputModule : public EngineModule {
public:
    InputModule(Engine& engine, std::optional<InputScript> script);
    ~InputModule() override;
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    Input& input() { return input_; }

    void beginFrame(Engine& engine) override;
    void shutdown(Engine& engine) override;

private:
    void listenToPlatform();
    void applyScript(Engine& engine);
    void apply(Engine& engine, const ScriptedEvent& event);
    static void changeGlContext(Engine& engine, bool lose);
    void post(const SDL_Event& event);
    void updateAcceleration(float deltaTime);
    void stopListening();

    Engine& engine_;
    Input input_;
    std::optional<InputScript> script_;
    DeviceAcceleration acceleration_;
    PlatformInput platform_{input_, acceleration_};
    std::unique_ptr<InputDevices> devices_;
    std::optional<int> listener_;
    // What this module last put into the Input: anyone else who feeds the acceleration (a test,
    // the autopilot) keeps their value until the module's sources change.
    std::optional<Vec3> reportedAcceleration_;
};

}  // namespace engine
