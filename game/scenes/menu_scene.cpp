#include "game/scenes/menu_scene.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_builder.h"
#include "game/controls/collision_manager.h"
#include "game/controls/gui_camera_movement.h"
#include "game/effects/loading.h"
#include "game/managers/game_manager.h"
#include "game/managers/level_manager.h"
#include "game/scenes/game_audio.h"
#include "game/scenes/scene_look.h"
#include "game/scenes/screen_widgets.h"
#include "game/scenes/track_builder.h"
#include "game/scenes/track_layout.h"
#include "game/screens/screen_manager.h"

namespace game {

void MenuScene::build(engine::World& world) {
    SceneLook::apply(world);
    engine::SceneObject& managers = world.create("GameManager");
    auto& gameManager = managers.add<GameManager>();
    GameAudio::addHandler(world, managers, "music_menu");

    engine::SceneObject& levelObject = world.create("LevelManager", &managers);
    auto& levelManager = levelObject.add<LevelManager>();
    const engine::MaterialRef trackMaterial = TrackBuilder::trackMaterial();
    TrackBuilder::build(world, levelManager, trackMaterial);
    TrackBuilder::addDrift(managers, {trackMaterial});

    engine::SceneObject& canvas = ScreenWidgets::canvas(world, "Menu Canvas", 0);
    engine::SceneObject& mainMenu = ScreenWidgets::screen(canvas, "MainMenu", true, {0, 0}, false);
    ScreenWidgets::label(mainMenu, "Title", "GYRO RUN", {0, 170}, 110, engine::UiTheme::kAccent).bold = true;
    ScreenWidgets::label(mainMenu, "Tagline", "roll around the track, dodge the blocks", {0, 85}, 30,
                         engine::UiTheme::kText);
    ScreenWidgets::button(mainMenu, "PlayButton", "PLAY", {0, -120},
                          [manager = engine::Ref<GameManager>(gameManager)] { manager->PlayButtonClick(); });

    buildSplash(world, canvas, mainMenu);
    buildMenuCamera(world, levelObject);
}

// The title card covers the menu until the hand-over, then removes itself.
void MenuScene::buildSplash(engine::World& world, engine::SceneObject& canvas, engine::SceneObject& mainMenu) {
    engine::SceneObject& switcherObject = world.create("ScreenManager");
    auto& switcher = switcherObject.add<ScreenManager>();
    switcher._GUIItmManagerArr = {mainMenu};

    engine::SceneObject& splash = ScreenWidgets::screen(canvas, "Splash", true, {0, 0}, false);
    splash.add<engine::Image>().setColor(SceneLook::kNight);
    engine::Image& stripe = engine::UiBuilder::image(splash, "Stripe", {1280 * 2, 10}, engine::UiTheme::kAccent);
    engine::UiBuilder::rectOf(stripe).offset = {0, -10};
    ScreenWidgets::label(splash, "SplashTitle", "GYRO RUN", {0, 70}, 128, engine::UiTheme::kAccent).bold = true;
    ScreenWidgets::label(splash, "SplashTagline", "hold left or right, or tilt, to roll around the track", {0, -70},
                         30, engine::UiTheme::kTextMuted);
    splash.add<Loading>()._ScreenManager1 = switcher;
}

// The camera flies level along the top of the track, looking slightly down; its trigger
// leapfrogs the segments.
void MenuScene::buildMenuCamera(engine::World& world, engine::SceneObject& levelObject) {
    engine::SceneObject& flyer = world.create("Menu Camera");
    flyer.transform().setPosition({0, TrackLayout::kRadius + 3.5f, 10});
    auto& body = flyer.add<engine::RigidBody>();
    body.setUseGravity(false);
    body.setConstraints(engine::FreezeRotation);
    flyer.add<engine::SphereCollider>(1.0f).setTrigger(true);
    flyer.add<GUICameraMovement>()._Speed = TrackLayout::kMenuCameraSpeed;

    engine::SceneObject& lens = world.create("Lens", &flyer);
    lens.setTag("MainCamera");
    lens.transform().setLocalEulerAngles({12, 0, 0});
    auto& camera = lens.add<engine::Camera>();
    camera.cullingMask = ~(1u << TrackLayout::kHudLayer);
    SceneLook::prepare(camera);

    auto& collisions = flyer.add<CollisionManager>();
    collisions._GameState = CollisionManager::eGameState::GUiScene;
    collisions._firstTrackEntryPoint = TrackBuilder::kFirstEntryTag;
    collisions._secondTrackEntryPoint = TrackBuilder::kSecondEntryTag;
    collisions._levelManager = levelObject.component<LevelManager>();
}

}  // namespace game
