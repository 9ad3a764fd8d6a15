#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine_module.h"
#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/scene_template.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

struct EngineOptions {
    // Every frame advances by exactly this many seconds; unset, by the real time that passed.
    std::optional<float> fixedFrameTime;
    std::uint64_t seed = 1;
};

// Owns the world, the clocks, the log and the services, and runs the frame:
//   1 main-thread queue, platform events and input   2 start callbacks, then input handed to components
//   3 fixed steps: physics-step callbacks, the physics step, contacts
//   4 frame callbacks   5 waiting routines   6 rendering, UI, GUI draw
//   7 end-of-frame routines, destroys, a requested scene load or the next step of one, store commit
//   8 pacing
class Engine {
public:
    using SceneBuilder = std::function<void(World&)>;
    // A scene built a step at a time: each step at the end of its own frame, so that no frame
    // carries the whole build. Until the last step has run the new scene lies still: its creation
    // and enable callbacks wait, as they wait for the end of a build done at once, and nothing of
    // it starts, updates or is drawn. The frames between the steps take no game time, so the scene
    // starts at the game time a build done at once would have given it. The objects kept across
    // loads go on meanwhile (still in game time); what they create in those frames waits with the
    // scene.
    using SceneSteps = std::vector<SceneBuilder>;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    World& world() { return world_; }
    Time& time() { return time_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    Screen& screen() { return screen_; }
    // When the phases of the current (or, after it, the last) frame began.
    FramePhases& phases() { return phases_; }
    const EngineOptions& options() const { return options_; }

    // Services: one object per type that components reach with service<T>().
    template <class T>
    void provide(T& service) {
        services_[std::type_index(typeid(T))] = &service;
    }
    template <class T>
    void withdraw() {
        services_.erase(std::type_index(typeid(T)));
    }
    template <class T>
    T* findService() const {
        const auto found = services_.find(std::type_index(typeid(T)));
        return found == services_.end() ? nullptr : static_cast<T*>(found->second);
    }
    template <class T>
    T& service() const {
        if (T* found = findService<T>()) return *found;
        throw MissingReference("the service " + TypeName::of(typeid(T)) + " is absent");
    }

    void addModule(EngineModule& module) { modules_.push_back(&module); }

    // Scenes by build index. A load replaces every object that is not kept across loads; requested
    // during a frame, it takes effect at the end of that frame.
    void registerScene(int buildIndex, std::string name, SceneBuilder builder);
    void registerScene(int buildIndex, std::string name, SceneSteps steps);
    void loadScene(int buildIndex);
    // Builds the scene at once, every step of it (the first scene of a run, and tests).
    void loadSceneNow(int buildIndex);
    // A scene built in steps is between its first and its last step.
    bool sceneLoading() const { return stepwiseBuild_.has_value(); }
    int activeSceneIndex() const { return activeScene_; }
    const std::string& activeSceneName() const;
    bool hasScene(int buildIndex) const { return scenes_.contains(buildIndex); }

    // Templates by name.
    void registerTemplate(Template sceneTemplate);
    const Template* findTemplate(const std::string& name) const;

    void runFrame();
    // Runs frames until quit is requested or the frame limit is reached.
    void run(std::optional<std::int64_t> frameLimit = std::nullopt);
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Tells the components that the application pauses (focus lost, minimised) or resumes.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return applicationPaused_; }
    // The phone's life cycle: the application is paused first, then every module makes safe what a
    // process ended in the background would lose.
    void enterBackground();
    void releaseRebuildable();
    // The inspector's hold on the game. While it is paused the frames go on (input, drawing, the
    // overlay, the store's commit) but the game's do not advance: no starts, fixed steps, frame
    // callbacks, waiting routines or game time. A step lets exactly the next frame advance.
    void setGamePaused(bool paused);
    bool gamePaused() const { return gamePaused_; }
    void stepGameFrame();
    // Whether the game advances in the current frame.
    bool gameAdvancing() const { return gameAdvancing_; }
    // Quit callbacks and module shutdown; runs once.
    void shutdown();

private:
    struct SceneEntry {
        std::string name;
        SceneSteps steps;
    };
    // The build of a scene in steps, from its first step to its last; the scope holds the new
    // scene's callbacks back until it ends.
    struct StepwiseBuild {
        explicit StepwiseBuild(World& world, const SceneEntry& scene) : scope(world), scene(scene) {}
        World::BuildScope scope;
        const SceneEntry& scene;
        std::size_t nextStep = 0;
    };

    float nextFrameTime();
    void advanceGame(float frameTime);
    void endGameFrame();
    const SceneEntry* sceneEntry(int buildIndex);
    void beginSceneLoad(int buildIndex, const SceneEntry& scene);
    void runSceneStep();

    EngineOptions options_;
    Log log_;
    Time time_;
    Random random_;
    MainThreadQueue mainThread_;
    Screen screen_;
    FramePhases phases_;
    std::unordered_map<std::type_index, void*> services_;
    std::vector<EngineModule*> modules_;
    std::map<int, SceneEntry> scenes_;
    std::map<std::string, Template, std::less<>> templates_;
    int activeScene_ = -1;
    std::optional<int> requestedScene_;
    std::optional<StepwiseBuild> stepwiseBuild_;  // holds a scope on world_: ended before it goes
    double physicsTimeOwed_ = 0;
    bool quitRequested_ = false;
    bool applicationPaused_ = false;
    bool gamePaused_ = false;
    bool stepRequested_ = false;
    bool gameAdvancing_ = true;
    bool shutDown_ = false;
    std::chrono::steady_clock::time_point startedAt_;
    std::chrono::steady_clock::time_point lastFrameAt_;
    World world_;  // last member: destroyed first, while the services above still exist
};

template <class T>
T& Component::service() const {
    return engine().service<T>();
}

}  // namespace engine
