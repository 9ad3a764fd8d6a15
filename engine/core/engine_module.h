#pragma once

namespace engine {

class Engine;

// A subsystem that takes part in the frame: the window and its events, input, physics, rendering,
// audio, UI, the store. Modules run in the order they were added.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Platform events and this frame's input state.
    virtual void beginFrame(Engine&) {}
    // Hands this frame's input to components (clicks, pointer events, navigation). It runs after the
    // start callbacks, so that no component receives anything before it has started.
    virtual void deliverInput(Engine&) {}
    // One physics step, after the components' physics-step callbacks; delivers its contacts.
    virtual void fixedStep(Engine&) {}
    // Drawing: cameras, UI controls, the immediate-mode GUI.
    virtual void render(Engine&) {}
    // After destroys and scene loads: commit stored settings, take screenshots.
    virtual void endFrame(Engine&) {}
    // Wait to honour the target frame rate.
    virtual void pace(Engine&) {}
    // The application pauses (focus lost, minimised) or resumes; components have been told already.
    virtual void applicationPaused(Engine&, bool /*paused*/) {}
    // The application went to the background, where the platform may end it without a quit:
    // nothing may be left that only a later frame would finish (sound, unwritten settings).
    virtual void enteredBackground(Engine&) {}
    // The platform is short of memory: let go of whatever can be made again when next needed.
    virtual void releaseRebuildable(Engine&) {}
    // The application is about to quit.
    virtual void shutdown(Engine&) {}
};

}  // namespace engine
