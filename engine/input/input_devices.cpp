/*
 * Starts SDL's controller and sensor subsystems independently, so that either works without the
 * other, and keeps owning handles to what it opened. Later platform events add or drop
 * controllers.
 */
#include "engine/input/input_devices.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

InputDevices::InputDevices(Log& log) {
    controllersReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersReady_) log.engine(std::string("no game controllers (") + SDL_GetError() + ")");
    sensorsReady_ = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    if (sensorsReady_) openAccelerometer();
}

// The handles go before their subsystems.
InputDevices::~InputDevices() {
    // Members are destroyed only after this body, so without these two lines the handles would
    // close after their subsystems had quit.
    controllers_.clear();
    accelerometer_.reset();
    if (sensorsReady_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    if (controllersReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputDevices::openAccelerometer() {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) != SDL_SENSOR_ACCEL) continue;
        accelerometer_.reset(SDL_SensorOpen(index));
        if (accelerometer_) return;
    }
}

void InputDevices::handle(const SDL_Event& event) {
    if (!controllersReady_) return;
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Here `which` is a device index to open; in the removal event it is an instance id, hence
        // the comparison below. A controller that fails to open is not kept.
        if (Controller controller{SDL_GameControllerOpen(event.cdevice.which)}) controllers_.push_back(std::move(controller));
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        std::erase_if(controllers_, [&](const Controller& controller) {
            return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get())) == event.cdevice.which;
        });
    }
}

}  // namespace engine
