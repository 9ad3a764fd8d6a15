#include "game/scenes/menu_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/controls/collision_manager.h"
#include "game/controls/gui_camera_movement.h"
#include "game/effects/loading.h"
#include "game/managers/game_handler.h"
#include "game/managers/game_manager.h"
#include "game/managers/level_manager.h"
#include "game/scenes/game_audio.h"
#include "game/scenes/screen_widgets.h"
#include "game/scenes/track_builder.h"
#include "game/scenes/track_layout.h"
#include "game/screens/screen_manager.h"

namespace game {

void MenuScene::build(engine::World& world) {
    engine::SceneObject& managers = world.create("GameManager");
    auto& gameManager = managers.add<GameManager>();
    GameAudio::addHandler(world, managers, "music_menu");

    engine::SceneObject& levelObject = world.create("LevelManager", &managers);
    auto& levelManager = levelObject.add<LevelManager>();
    TrackBuilder::build(world, levelManager, TrackBuilder::trackMaterial());

    engine::SceneObject& mainMenu = ScreenWidgets::screen(world, "MainMenu", true);
    ScreenWidgets::label(world, mainMenu, "Title", "GYRO RUN", 72);
    ScreenWidgets::button(world, mainMenu, "PlayButton", "PLAY", [manager = engine::Ref<GameManager>(gameManager)] {
        manager->PlayButtonClick();
    });

    buildSplash(world, mainMenu);
    buildMenuCamera(world, levelObject);
}

void MenuScene::buildSplash(engine::World& world, engine::SceneObject& mainMenu) {
    engine::SceneObject& switcherObject = world.create("ScreenManager");
    auto& switcher = switcherObject.add<ScreenManager>();
    switcher._GUIItmManagerArr = {mainMenu};

    // The title card covers the menu until the hand-over.
    engine::SceneObject& splash = world.create("Splash");
    splash.add<engine::Image>().setColor({0.05f, 0.07f, 0.14f, 1});
    ScreenWidgets::label(world, splash, "SplashTitle", "GYRO RUN", 96).setColor({1.0f, 0.55f, 0.12f, 1});
    ScreenWidgets::label(world, splash, "SplashTagline", "hold left or right to roll around the track", 28);
    splash.add<Loading>()._ScreenManager1 = switcher;
}

// The camera flies along the top of the track; its trigger leapfrogs the segments.
void MenuScene::buildMenuCamera(engine::World& world, engine::SceneObject& levelObject) {
    engine::SceneObject& cameraObject = world.create("Menu Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, TrackLayout::kRadius + 3.5f, 10});
    cameraObject.transform().setEulerAngles({12, 0, 0});
    auto& camera = cameraObject.add<engine::Camera>();
    camera.cullingMask = ~(1u << TrackLayout::kHudLayer);
    auto& body = cameraObject.add<engine::RigidBody>();
    body.setUseGravity(false);
    body.setConstraints(engine::FreezeRotation);
    cameraObject.add<engine::SphereCollider>(1.0f).setTrigger(true);
    cameraObject.add<GUICameraMovement>()._Speed = TrackLayout::kMenuCameraSpeed;

    auto& collisions = cameraObject.add<CollisionManager>();
    collisions._GameState = CollisionManager::eGameState::GUiScene;
    collisions._firstTrackEntryPoint = TrackBuilder::kFirstEntryTag;
    collisions._secondTrackEntryPoint = TrackBuilder::kSecondEntryTag;
    collisions._levelManager = levelObject.component<LevelManager>();
}

}  // namespace game
