#pragma once
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/audio/audio_system.h"
#include "engine/core/component_dispatch.h"
#include "engine/input/input.h"
#include "engine/platform/asset_folder.h"
#include "engine/app/assets.h"
#include "engine/physics/collider.h"
#include "engine/store/settings.h"
#include "game/effects/loading.h"
#include "game/managers/game_manager.h"
#include "game/scene_index.h"
#include "game/scenes/game_scenes.h"
#include "support/engine_fixture.h"

namespace game_tests {

// An engine with a fixed frame time and a seed, the game's scenes registered, and in-memory stored
// settings, input, point sounds and the build's clips provided as services (no physics, no drawing:
// contacts are delivered by hand through the engine's dispatch).
class GameFixture : public testing_support::EngineFixture {
public:
    explicit GameFixture(float frameTime = 0.02f)
        : EngineFixture(frameTime), settings_(engine().log()), assets_(engine().log(), engine::AssetFolder::locate()) {
        settings_.openInMemory();
        engine().provide(settings_);
        engine().provide(input_);
        engine().provide(audio_);
        engine().provide<engine::ClipLibrary>(assets_);
        game::GameScenes::registerAll(engine());
    }

    // Loads the play scene and lets the countdown that opens every run play out: the run is then
    // under way, and its first frame is the next one.
    void loadPlaySceneRunning() {
        engine().loadSceneNow(game::SceneIndex::kPlay);
        frames(1);
        for (int frame = 0; frame < 1000 && game::GameManager::instance->_gameState != Running; ++frame) frames(1);
    }

    // After a press that asks for a scene: the frames its build takes a step at a time, then the
    // new scene's first frame (its start callbacks have run).
    void waitForTheLoad() {
        frames(1);
        for (int frame = 0; frame < 100 && engine().sceneLoading(); ++frame) frames(1);
        frames(1);
    }

    engine::Settings& settings() { return settings_; }
    engine::Input& input() { return input_; }
    engine::AudioSystem& audio() { return audio_; }

    template <class T>
    T& component(std::string_view path) {
        engine::SceneObject* object = world().findIncludingInactive(path);
        if (!object) throw std::runtime_error("no object " + std::string(path));
        T* found = object->component<T>();
        if (!found) throw std::runtime_error("no component on " + std::string(path));
        return *found;
    }

    // The first effective line after `from` that equals `line`, as an index; -1 when absent.
    int logIndex(std::string_view line, std::size_t from = 0) const {
        for (std::size_t i = from; i < log().size(); ++i)
            if (log()[i] == line) return static_cast<int>(i);
        return -1;
    }
    bool logged(std::string_view line) const { return logIndex(line) >= 0; }

    // Delivers a trigger contact with a collider of the given tag to every component of `mover`.
    void touch(engine::SceneObject& mover, engine::Collider& other) {
        for (const auto& each : mover.allComponents()) engine::ComponentDispatch::triggerContact(*each, other);
    }
    void hit(engine::SceneObject& mover, engine::Collider& other) {
        for (const auto& each : mover.allComponents()) engine::ComponentDispatch::solidContact(*each, other);
    }
    // A static trigger collider with the tag, under a root object (as an obstacle piece is).
    engine::Collider& taggedCollider(const std::string& tag, const std::string& rootName = "Thing") {
        engine::SceneObject& root = world().create(rootName);
        engine::SceneObject& piece = world().create("Piece", &root);
        piece.setTag(tag);
        return piece.add<engine::BoxCollider>();
    }

private:
    static constexpr auto Running = game::GameManager::eGameState::RUNNING;

    engine::Settings settings_;
    engine::Input input_;
    engine::AudioSystem audio_;
    engine::Assets assets_;
};

}  // namespace game_tests
