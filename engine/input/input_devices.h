#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {

class Log;

// The game controllers and the accelerometer, open while the input listens to the platform.
// Controllers are opened as they are plugged in (SDL reports those present at start that way
// too) and closed when pulled out; the first accelerometer, where there is one, is opened at once.
// When controllers cannot be used the log says so once; the keys and the pointer work all the same.
class InputDevices {
public:
    explicit InputDevices(Log& log);
    ~InputDevices();
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;

    // Takes the plug-in and pull-out events of controllers.
    void handle(const SDL_Event& event);

private:
    struct ControllerCloser {
        void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
    };
    struct SensorCloser {
        void operator()(SDL_Sensor* sensor) const { SDL_SensorClose(sensor); }
    };
    using Controller = std::unique_ptr<SDL_GameController, ControllerCloser>;

    void openAccelerometer();

    std::vector<Controller> controllers_;
    std::unique_ptr<SDL_Sensor, SensorCloser> accelerometer_;
    bool controllersReady_ = false;
    bool sensorsReady_ = false;
};

}  // namespace engine
