/*
 * Keeps three flags (focus, minimised, background) from the events that reach handle() and derives
 * the engine's pause from them in one place, updatePause(). Entering the background is the
 * exception: it calls the engine directly, and the pause is worked out again on the way back.
 */
#include "engine/app/application_life_cycle.h"

#include "engine/core/engine.h"
#include "engine/platform/platform_events.h"

namespace engine {

ApplicationLifeCycle::ApplicationLifeCycle(Engine& engine, PlatformEvents* events) : engine_(engine), events_(events) {
    // The listener captures this object, so the destructor has to remove it. Without an event
    // service nothing is registered, and handle() runs only when called directly.
    if (events_) listener_ = events_->addListener([this](const SDL_Event& event) { handle(event); });
}

ApplicationLifeCycle::~ApplicationLifeCycle() {
    if (events_ && listener_) events_->removeListener(*listener_);
}

void ApplicationLifeCycle::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_APP_LOWMEMORY:
            engine_.log().engine("low memory: releasing what can be rebuilt");
            engine_.releaseRebuildable();
            break;
        case SDL_APP_TERMINATING:
            engine_.log().engine("the platform ends the application");
            // Called on the engine directly, past the inBackground_ check, so it also runs when
            // the application is already in the background.
            engine_.enterBackground();
            engine_.requestQuit();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        default:
            break;
    }
}

void ApplicationLifeCycle::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        // Other window events, such as a move, change no flag and leave the pause alone.
        default: return;
    }
    updatePause();
}

// The platform sends both the "will" and the "did" event; the work is done at the first.
void ApplicationLifeCycle::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    engine_.log().engine("the application entered the background");
    engine_.enterBackground();
}

void ApplicationLifeCycle::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    engine_.log().engine("the application came back to the foreground");
    // Not simply unpaused: a window still minimised or without focus stays paused.
    updatePause();
}

void ApplicationLifeCycle::updatePause() { engine_.setApplicationPaused(inBackground_ || minimised_ || !focused_); }

}  // namespace engine
