/*
 * Gathers platform events and scripted lines into one frame's input. The listener only queues what
 * it hears; beginFrame applies the queue, then the script, then the queue again, and finally works
 * out the acceleration from the keys, stick and reading then in force. Listening starts in the
 * constructor and ends at shutdown or destruction, whichever comes first.
 */
#include "engine/input/input_module.h"

#include <string_view>

#include "engine/core/engine.h"
#include "engine/input/input_devices.h"
#include "engine/platform/gl_context_events.h"
#include "engine/platform/platform_events.h"

namespace engine {

namespace {

// A word outside these four would leave the type at zero; the script reader lets only these four
// through.
SDL_Event applicationEvent(std::string_view word) {
    SDL_Event event{};
    if (word == "background") event.type = SDL_APP_WILLENTERBACKGROUND;
    if (word == "foreground") event.type = SDL_APP_DIDENTERFOREGROUND;
    if (word == "lowmemory") event.type = SDL_APP_LOWMEMORY;
    if (word == "terminate") event.type = SDL_APP_TERMINATING;
    return event;
}

SDL_Event orientationEvent(std::string_view word) {
    SDL_Event event{};
    event.type = SDL_DISPLAYEVENT;
    event.display.event = SDL_DISPLAYEVENT_ORIENTATION;
    event.display.data1 = word == "landscape-left"    ? SDL_ORIENTATION_LANDSCAPE
                          : word == "landscape-right" ? SDL_ORIENTATION_LANDSCAPE_FLIPPED
                                                      : SDL_ORIENTATION_PORTRAIT;
    return event;
}

}  // namespace

InputModule::InputModule(Engine& engine, std::optional<InputScript> script)
    : engine_(engine), script_(std::move(script)) {
    engine_.provide<Input>(input_);
    listenToPlatform();
}

InputModule::~InputModule() {
    stopListening();
    // Withdraws the service only if it is still this module's Input, so that one provided by
    // someone else in the meantime stays.
    if (engine_.findService<Input>() == &input_) engine_.withdraw<Input>();
}

void InputModule::listenToPlatform() {
    PlatformEvents* events = engine_.findService<PlatformEvents>();
    if (!events) return;
    devices_ = std::make_unique<InputDevices>(engine_.log());
    // The display can be asked only while SDL's video is running; without it the orientation
    // starts out Unknown and readings are taken as they come.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        acceleration_.setOrientation(PlatformInput::orientationOf(SDL_GetDisplayOrientation(0)));
    listener_ = events->addListener([this](const SDL_Event& event) {
        devices_->handle(event);
        platform_.queue(event);
    });
}

void InputModule::stopListening() {
    // The listener goes first, because it uses devices_, which is reset after it. Shutdown and the
    // destructor both come here; the second time listener_ is empty and nothing is removed twice.
    if (PlatformEvents* events = engine_.findService<PlatformEvents>(); events && listener_)
        events->removeListener(*listener_);
    listener_.reset();
    devices_.reset();
}

void InputModule::shutdown(Engine&) { stopListening(); }

void InputModule::beginFrame(Engine& engine) {
    // Clearing comes first: done after the events, it would wipe the presses and releases they had
    // just set.
    input_.beginFrame();
    platform_.applyQueued(engine.screen());
    applyScript(engine);
    // What the script sent through the platform's path counts in this frame too.
    platform_.applyQueued(engine.screen());
    updateAcceleration(engine.time().deltaTime());
}

void InputModule::applyScript(Engine& engine) {
    if (!script_) return;
    for (const ScriptedEvent& event : script_->eventsAt(engine.time().frameCount())) apply(engine, event);
}

void InputModule::apply(Engine& engine, const ScriptedEvent& event) {
    using Kind = ScriptedEvent::Kind;
    const Vec2 at(event.values.x, event.values.y);
    switch (event.kind) {
        case Kind::PointerDown: input_.pressPointer(0, at); break;
        case Kind::PointerMove: input_.movePointer(at); break;
        case Kind::PointerUp: input_.releasePointer(0, at); break;
        case Kind::SecondaryDown: input_.pressPointer(1, at); break;
        case Kind::SecondaryUp: input_.releasePointer(1, at); break;
        case Kind::Key: input_.setKey(event.name, event.keyDown); break;
        case Kind::Tilt: acceleration_.setReading(event.values); break;
        case Kind::Click: input_.requestClick(event.name); break;
        case Kind::GlLose:
        case Kind::GlRestore: changeGlContext(engine, event.kind == Kind::GlLose); break;
        case Kind::App: post(applicationEvent(event.name)); break;
        case Kind::Orientation: post(orientationEvent(event.name)); break;
        case Kind::Quit: engine.requestQuit(); break;
    }
}

// Without a window there is no context to lose; the line then changes nothing.
void InputModule::changeGlContext(Engine& engine, bool lose) {
    GlContextEvents* gl = engine.findService<GlContextEvents>();
    if (!gl) return;
    const auto& change = lose ? gl->lose : gl->restore;
    if (change) change();
}

// A scripted platform event takes the path a real one takes, to every listener of the platform's
// events; without them (no window module) only the input sees it.
void InputModule::post(const SDL_Event& event) {
    if (PlatformEvents* events = engine_.findService<PlatformEvents>())
        events->dispatch(event);
    else
        platform_.queue(event);
}

void InputModule::updateAcceleration(float deltaTime) {
    acceleration_.update(input_, deltaTime);
    const Vec3 value = acceleration_.value();
    // Compares with what was last sent, not with what the Input holds now. A value of (0, 0, -1)
    // is sent once; if a test then sets (1, 0, 0), that stands until the sources give another
    // value. The optional starts empty, so the first frame writes even a zero.
    if (reportedAcceleration_ == value) return;
    input_.setAcceleration(value);
    reportedAcceleration_ = value;
}

}  // namespace engine
