#pragma once
#include <functional>
#include <optional>

#include "engine/platform/asset_folder.h"
#include "engine/ui/ui_module.h"
#include "game/game_fixture.h"
#include "game/managers/game_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/scene_index.h"
#include "game/screens/crash_reveal.h"
#include "game/services/services_runtime.h"
#include "support/temporary_folder.h"

namespace game_tests {

// The game's scenes with the real UI module, driven the way a `click` line of a script drives the
// program: a click request by name or path, carried out by the UI at the start of the next frame.
// With services, the run's services side is there too (local ads, event log in a fresh folder,
// no configuration server).
class ScreenFlowFixture : public GameFixture {
public:
    explicit ScreenFlowFixture(bool withServices = false) {
        engine().addModule(ui_);
        engine().provide<engine::UiModule>(ui_);
        if (!withServices) return;
        services_.emplace(engine(), engine::AssetFolder::locate(), data_.path(), true);
        services_->setConfigUrl("http://127.0.0.1:1/config.json");
        engine().provide<game::ServicesRuntime>(*services_);
    }
    ~ScreenFlowFixture() {
        engine().shutdown();  // while the UI and the services still exist
        if (services_) engine().withdraw<game::ServicesRuntime>();
        engine().withdraw<engine::UiModule>();
    }

    game::ServicesRuntime& services() { return *services_; }
    engine::UiModule& ui() { return ui_; }
    const TemporaryFolder& data() const { return data_; }

    void click(const std::string& nameOrPath) {
        input().beginFrame();
        input().requestClick(nameOrPath);
        frames(1);
        input().beginFrame();
    }
    // A key pressed for one frame and let go in the next.
    void tapKey(const char* key) {
        input().beginFrame();
        input().setKey(key, true);
        frames(1);
        input().beginFrame();
        input().setKey(key, false);
        frames(1);
    }
    bool shown(std::string_view nameOrPath) { return world().find(nameOrPath) != nullptr; }
    static game::GameManager::eGameState state() { return game::GameManager::instance->_gameState; }

    // Runs frames until the condition holds (false after `limit` frames).
    bool runUntil(const std::function<bool()>& condition, int limit = 1500) {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition()) return true;
            frames(1);
        }
        return condition();
    }

    // From the boot scene through the menu (and its splash, when asked) into a run under way.
    void startARun(bool afterTheSplash = false) {
        engine().loadSceneNow(game::SceneIndex::kBoot);
        frames(2);
        if (afterTheSplash) runUntil([this] { return !shown("Splash"); }, 200);
        click("PlayButton");
        frames(1);
        waitForTheRun();
    }
    // The play scene is built behind the menu's loading card, a frame after the click: until its
    // manager starts, there is no state to read.
    void waitForTheRun() {
        runUntil([] { return game::GameManager::instance && state() == game::GameManager::eGameState::RUNNING; }, 300);
    }

    // A crash into the obstacle set ahead of the player, and the moment it takes to be seen before
    // the screen that follows it is up.
    void crash() {
        auto& pool = component<game::ObstacleCreationManager>("/GameManager/LevelManager");
        engine::SceneObject& set = *pool.mLoaded_2nd_TrackObstacle.get();
        touch(*world().find("Player"), *set.transform().children().front()->object().component<engine::Collider>());
        runUntil([this] { return !revealing("Continue") && !revealing("GameOverScreen"); }, 100);
    }
    bool revealing(std::string_view screen) {
        const engine::SceneObject* object = world().find(screen);
        const auto* reveal = object ? object->component<game::CrashReveal>() : nullptr;
        return reveal && reveal->revealing();
    }

private:
    TemporaryFolder data_;
    engine::UiModule ui_{engine()};
    std::optional<game::ServicesRuntime> services_;
};

}  // namespace game_tests
