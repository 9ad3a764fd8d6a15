#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/frame_trace.h"

namespace engine {

namespace {
// Float noise must not drop a physics step that the frame time pays for exactly.
constexpr double kStepTolerance = 1e-7;
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(options),
      random_(options.seed),
      mainThread_(log_),
      startedAt_(std::chrono::steady_clock::now()),
      lastFrameAt_(startedAt_),
      world_(*this) {}

Engine::~Engine() {
    stepwiseBuild_.reset();
    world_.clearAll();
}

void Engine::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
    registerScene(buildIndex, std::move(name), SceneSteps{std::move(builder)});
}

void Engine::registerScene(int buildIndex, std::string name, SceneSteps steps) {
    scenes_[buildIndex] = SceneEntry{std::move(name), std::move(steps)};
}

const Engine::SceneEntry* Engine::sceneEntry(int buildIndex) {
    const auto scene = scenes_.find(buildIndex);
    if (scene != scenes_.end()) return &scene->second;
    log_.engine("no scene has the build index " + std::to_string(buildIndex));
    return nullptr;
}

void Engine::loadScene(int buildIndex) {
    if (sceneEntry(buildIndex)) requestedScene_ = buildIndex;
}

void Engine::loadSceneNow(int buildIndex) {
    const SceneEntry* scene = sceneEntry(buildIndex);
    if (!scene) return;
    beginSceneLoad(buildIndex, *scene);
    while (sceneLoading()) runSceneStep();
}

// A load begun while another scene is still being built replaces that one too: its objects are
// not kept, so the clear takes them, their callbacks never having run.
void Engine::beginSceneLoad(int buildIndex, const SceneEntry& scene) {
    {
        const TraceSpan span(findService<FrameTrace>(), "scene load", scene.name);
        world_.clearForSceneLoad();
    }
    stepwiseBuild_.reset();
    activeScene_ = buildIndex;
    stepwiseBuild_.emplace(world_, scene);
}

// Ending the build (after the last step) runs the new scene's creation and enable callbacks.
void Engine::runSceneStep() {
    StepwiseBuild& build = *stepwiseBuild_;
    const TraceSpan span(findService<FrameTrace>(), "scene load", build.scene.name);
    if (build.nextStep < build.scene.steps.size()) build.scene.steps[build.nextStep++](world_);
    if (build.nextStep == build.scene.steps.size()) stepwiseBuild_.reset();
}

const std::string& Engine::activeSceneName() const {
    static const std::string none;
    const auto scene = scenes_.find(activeScene_);
    return scene == scenes_.end() ? none : scene->second.name;
}

void Engine::registerTemplate(Template sceneTemplate) {
    const std::string name = sceneTemplate.name();
    templates_[name] = std::move(sceneTemplate);
}

const Template* Engine::findTemplate(const std::string& name) const {
    const auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : &found->second;
}

float Engine::nextFrameTime() {
    const auto now = std::chrono::steady_clock::now();
    const float measured = std::chrono::duration<float>(now - lastFrameAt_).count();
    lastFrameAt_ = now;
    if (options_.fixedFrameTime) return *options_.fixedFrameTime;
    return std::clamp(measured, 0.0f, Time::kLongestFrame);
}

void Engine::runFrame() {
    using Phase = FramePhases::Phase;
    // The frames between a stepwise build's steps take no game time, so the new scene starts at
    // the game time it would have had if built at once, however many steps its build takes.
    const float measuredFrameTime = nextFrameTime();
    const float frameTime = sceneLoading() ? 0.0f : measuredFrameTime;
    const double realTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
    gameAdvancing_ = !gamePaused_ || stepRequested_;
    stepRequested_ = false;
    time_.beginFrame(frameTime, realTime, !gameAdvancing_);

    phases_.beginFrame(time_.frameCount());
    mainThread_.drain();
    for (EngineModule* module : modules_) module->beginFrame(*this);

    // Starts come before input, so that nothing receives input before it has started, and again
    // after it, so that a screen that input showed starts in the frame of the click that showed it.
    if (gameAdvancing_) world_.runStarts();
    for (EngineModule* module : modules_) module->deliverInput(*this);
    phases_.mark(Phase::Starts);
    if (gameAdvancing_) advanceGame(frameTime);

    phases_.mark(Phase::Drawing);
    for (EngineModule* module : modules_) module->render(*this);

    phases_.mark(Phase::EndOfFrame);
    if (gameAdvancing_) endGameFrame();
    for (EngineModule* module : modules_) module->endFrame(*this);
    phases_.mark(Phase::Pacing);
    for (EngineModule* module : modules_) module->pace(*this);
    phases_.finishFrame();
}

// The frame's starts, fixed steps, frame callbacks and waiting routines.
void Engine::advanceGame(float frameTime) {
    using Phase = FramePhases::Phase;
    world_.runStarts();

    phases_.mark(Phase::FixedSteps);
    physicsTimeOwed_ += frameTime;
    while (physicsTimeOwed_ + kStepTolerance >= Time::kPhysicsStep) {
        physicsTimeOwed_ -= Time::kPhysicsStep;
        world_.runPhysicsSteps();
        for (EngineModule* module : modules_) module->fixedStep(*this);
    }

    phases_.mark(Phase::FrameCallbacks);
    world_.runUpdates();
    phases_.mark(Phase::WaitingRoutines);
    world_.resumeFrameRoutines();
}

// End-of-frame routines, destroys and a requested scene load.
void Engine::endGameFrame() {
    world_.resumeEndOfFrameRoutines();
    world_.processDestroys();
    if (requestedScene_) {
        const int scene = *requestedScene_;
        requestedScene_.reset();
        beginSceneLoad(scene, scenes_.at(scene));
    }
    if (sceneLoading()) runSceneStep();
}

void Engine::setGamePaused(bool paused) {
    gamePaused_ = paused;
    stepRequested_ = false;
}

void Engine::stepGameFrame() {
    if (gamePaused_) stepRequested_ = true;
}

void Engine::run(std::optional<std::int64_t> frameLimit) {
    std::int64_t frames = 0;
    while (!quitRequested_ && (!frameLimit || frames < *frameLimit)) {
        runFrame();
        ++frames;
    }
}

void Engine::setApplicationPaused(bool paused) {
    if (paused == applicationPaused_) return;
    applicationPaused_ = paused;
    world_.broadcastPause(paused);
    for (EngineModule* module : modules_) module->applicationPaused(*this, paused);
}

void Engine::enterBackground() {
    setApplicationPaused(true);
    for (EngineModule* module : modules_) module->enteredBackground(*this);
}

void Engine::releaseRebuildable() {
    for (EngineModule* module : modules_) module->releaseRebuildable(*this);
}

void Engine::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    world_.broadcastQuit();
    world_.clearAll();
    for (EngineModule* module : modules_) module->shutdown(*this);
}

}  // namespace engine
