#pragma once
#include <SDL.h>

#include <optional>

namespace engine {

class Engine;
class PlatformEvents;

// Turns the platform's life-cycle events into the engine's: the application is paused while its
// window has no focus, is minimised or while the phone keeps it in the background. Going to the
// background also makes safe what a process ended there without a quit would lose (the engine's
// modules stop their sounds and commit the stored settings); low memory lets go of what can be
// rebuilt; terminating commits and quits. Real events and scripted ones come the same way, through
// the PlatformEvents service.
class ApplicationLifeCycle {
public:
    ApplicationLifeCycle(Engine& engine, PlatformEvents* events);
    ~ApplicationLifeCycle();
    ApplicationLifeCycle(const ApplicationLifeCycle&) = delete;
    ApplicationLifeCycle& operator=(const ApplicationLifeCycle&) = delete;

    void handle(const SDL_Event& event);

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    void enterBackground();
    void enterForeground();
    void updatePause();

    Engine& engine_;
    PlatformEvents* events_;
    std::optional<int> listener_;
    bool focused_ = true;
    bool minimised_ = false;
    bool inBackground_ = false;
};

}  // namespace engine
