#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/asset_folder.h"
#include "engine/render/render_setup.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_setup.h"
#include "game/game_fixture.h"
#include "game/managers/game_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/scene_index.h"
#include "game/services/services_runtime.h"
#include "support/temporary_folder.h"

namespace game_tests {

// The game's scenes drawn headless by the real renderer at one screen size, with the UI over the
// picture and the services side in place (the menu's share and rate buttons need it). Scripted
// clicks go through the UI as a script's `click` lines do.
class DrawnScreensFixture : public GameFixture {
public:
    DrawnScreensFixture(int width, int height) {
        engine::RenderOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        render_.emplace(engine(), options);
        ui_.emplace(engine(), &render_->renderer());
        services_.emplace(engine(), engine::AssetFolder::locate(), data_.path(), true);
        services_->setConfigUrl("http://127.0.0.1:1/config.json");
        engine().provide<game::ServicesRuntime>(*services_);
    }
    ~DrawnScreensFixture() {
        engine().shutdown();  // while the UI, the picture and the services still exist
        engine().withdraw<game::ServicesRuntime>();
        services_.reset();
        ui_.reset();
        render_.reset();
    }

    bool hasPicture() { return render_->window().hasGl(); }
    engine::UiModule& ui() { return ui_->module(); }

    void click(const std::string& nameOrPath) {
        input().beginFrame();
        input().requestClick(nameOrPath);
        frames(1);
        input().beginFrame();
    }
    bool shown(std::string_view nameOrPath) { return world().find(nameOrPath) != nullptr; }
    bool runUntil(const std::function<bool()>& condition, int limit = 1500) {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition()) return true;
            frames(1);
        }
        return condition();
    }
    static bool running() { return game::GameManager::instance->_gameState == game::GameManager::eGameState::RUNNING; }

    // A crash into the obstacle set ahead of the player.
    void crash() {
        auto& pool = component<game::ObstacleCreationManager>("/GameManager/LevelManager");
        engine::SceneObject& set = *pool.mLoaded_2nd_TrackObstacle.get();
        touch(*world().find("Player"), *set.transform().children().front()->object().component<engine::Collider>());
    }

    // Runs one frame and writes its picture to `file`.
    void frameWithScreenshot(const std::filesystem::path& file) {
        render_->renderer().requestScreenshot(engine().time().frameCount() + 1, file);
        frames(1);
    }

private:
    TemporaryFolder data_;
    std::optional<engine::RenderSetup> render_;
    std::optional<engine::UiSetup> ui_;
    std::optional<game::ServicesRuntime> services_;
};

}  // namespace game_tests
