#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "framework/sprites/animation_frame_handler.h"
#include "framework/sprites/frame_animation.h"
#include "framework/sprites/sprite_atlas_data_handler.h"
#include "framework/sprites/sprite_manager.h"
#include "support/engine_fixture.h"

namespace sprite_tests {

// A 1024 × 512 atlas: four frames of 128 × 64 side by side ("f0" … "f3", entry i at u = i / 8), one
// twice as wide, and the frame of the pixel-conversion example.
inline constexpr const char* kAtlas =
    "f0 0 128 128 64\n"
    "f1 128 128 128 64\n"
    "f2 256 128 128 64\n"
    "f3 384 128 128 64\n"
    "wide 512 128 256 64\n"
    "example 256 128 128 64\n";

inline engine::MaterialRef atlasMaterial(int width, int height) {
    auto material = std::make_shared<engine::Material>("unlit");
    material->setMainTexture(std::make_shared<engine::Texture>("atlas", width, height, std::vector<std::uint8_t>{}));
    return material;
}

// A sprite manager with the atlas, and a "Hero" object with a renderer and a frame handler that
// shows "f0" once set up.
class AtlasScene {
public:
    explicit AtlasScene(float frameTime = 0.02f) : fixture(frameTime) {
        auto& sprites = fixture.world().create("Sprites");
        manager = &sprites.add<framework::SpriteManager>();
        manager->_Material = atlasMaterial(1024, 512);
        atlas = &sprites.add<framework::SpriteAtlasDataHandler>();
        atlas->ParseWithLightWeightParser(kAtlas);
        hero = addHandler("Hero");
    }

    framework::AnimationFrameHandler* addHandler(const std::string& name) {
        auto& object = fixture.world().create(name);
        object.add<engine::MeshRenderer>(nullptr, std::make_shared<engine::Material>());
        auto& handler = object.add<framework::AnimationFrameHandler>();
        handler._SpriteManager = manager;
        handler._SpriteAtlasDataHandler = atlas;
        handler._SpriteFrameName = "f0";
        return &handler;
    }

    // Runs frames until the hero's handler is set up; answers how many.
    int settle() {
        for (int frame = 1; frame <= 10; ++frame) {
            fixture.frames(1);
            if (hero->initialized()) return frame;
        }
        return 0;
    }

    static framework::AnimationDataParams animation(std::string name, int frames, int fps, int loops) {
        framework::AnimationDataParams data{std::move(name), {}, fps, loops};
        for (int i = 0; i < frames; ++i) data._frameNames.push_back("f" + std::to_string(i % 4));
        return data;
    }

    engine::Material& shown(const framework::AnimationFrameHandler& handler) const { return handler.frameMaterial(); }
    // The index of the f-frame on show.
    int entryOnShow() const { return static_cast<int>(std::lround(shown(*hero).mainTextureOffset().x * 8)); }
    // The hero's frame animations; destroyed ones are gone once their frame has ended.
    std::vector<framework::FrameAnimation*> frameAnimations() const {
        return hero->object().components<framework::FrameAnimation>();
    }

    testing_support::EngineFixture fixture;
    framework::SpriteManager* manager = nullptr;
    framework::SpriteAtlasDataHandler* atlas = nullptr;
    framework::AnimationFrameHandler* hero = nullptr;
};

}  // namespace sprite_tests
