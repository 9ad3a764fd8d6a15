/*
 * Assembles a run in six steps that share one PlayParts: a step stores references to what it made,
 * and later steps read them to wire the components together. The player's body sits on the track's
 * axis and carries the ship and the run camera out at the surface, so turning the body takes both
 * around the track. A second camera draws the HUD from a layer of its own. The order of the steps
 * is binding: the collision manager needs the score badge from the HUD step, and the screens need
 * the camera shake from the player step.
 */
#include "game/scenes/play_scene.h"

#include <cmath>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/label.h"
#include "game/controls/autopilot.h"
#include "game/controls/collision_manager.h"
#include "game/controls/controls.h"
#include "game/controls/near_miss_cue.h"
#include "game/effects/camera_shake.h"
#include "game/effects/effect_warm_up.h"
#include "game/effects/follow_light.h"
#include "game/effects/special_effects_manager.h"
#include "game/effects/speed_streaks.h"
#include "game/managers/continue_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/game_sound_manager.h"
#include "game/managers/level_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/managers/stats_manager.h"
#include "game/scenes/effect_templates.h"
#include "game/scenes/game_audio.h"
#include "game/scenes/load_card_builder.h"
#include "game/scenes/obstacle_sets.h"
#include "game/scenes/play_screens.h"
#include "game/scenes/scene_look.h"
#include "game/scenes/screen_widgets.h"
#include "game/scenes/track_builder.h"
#include "game/scenes/track_layout.h"
#include "game/screens/hud_layout.h"
#include "game/screens/screen_manager.h"

namespace game {

namespace {

// Everything the builders below hand to one another.
struct PlayParts {
    // A ref is empty until the step that makes its object has run, so a builder may dereference
    // only what earlier steps have filled in.
    engine::Ref<GameManager> gameManager;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<ObstacleCreationManager> obstacles;
    engine::Ref<StatsManager> stats;
    engine::Ref<SpecialEffectsManager> effects;
    engine::Ref<ScreenManager> screens;
    engine::Ref<engine::SceneObject> scoreObject;
    engine::Ref<CameraShake> shake;
    engine::Ref<engine::SceneObject> managers;
    // Kept beyond its own step because buildTrackAndRecords hands it to the drift together with
    // the track's material.
    engine::MaterialRef obstacleMaterial;
    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::SceneObject> ship;
    engine::Ref<engine::SceneObject> camera;
};

// Has to run first: the object it stores in parts.managers is host or parent to what the next two
// builders add.
void buildGameManager(engine::World& world, PlayParts& parts) {
    engine::SceneObject& managers = world.create("GameManager");
    parts.gameManager = managers.add<GameManager>();
    GameAudio::addHandler(world, managers, "music_run");
    parts.managers = managers;
}

// The sounds, effects and obstacle sets beside the game manager, and the pool they fill.
void buildEffectsAndObstacles(engine::World& world, PlayParts& parts) {
    engine::SceneObject& managers = *parts.managers;
    managers.add<GameSoundManager>()._CrashSoud = GameAudio::clip(world, "crash");
    auto& effects = managers.add<SpecialEffectsManager>();
    effects._explosionEffect = EffectTemplates::explosion();
    effects._fireEffect = EffectTemplates::fire();
    parts.effects = effects;
    // The warm-up takes the same two templates as the effects manager, so this line must follow
    // the ones that fill them in.
    managers.add<EffectWarmUp>()._effects = {effects._explosionEffect, effects._fireEffect};
    parts.screens = managers.add<ScreenManager>();

    // The pool fills at the obstacle manager's start, which comes before the level manager's.
    engine::SceneObject& levelObject = world.create("LevelManager", &managers);
    // Added ahead of LevelManager on the same object, which keeps the start order that the pool
    // relies on.
    auto& obstacles = levelObject.add<ObstacleCreationManager>();
    // One material serves all three modes and the AI hazard; the differing colours come from the
    // meshes.
    const engine::MaterialRef obstacleMaterial = TrackBuilder::obstacleMaterial();
    obstacles._EasyMode = ObstacleSets::easy(obstacleMaterial);
    obstacles._MediumMode = ObstacleSets::medium(obstacleMaterial);
    obstacles._HardMode = ObstacleSets::hard(obstacleMaterial);
    // A run begins with easy selected. The list must be filled first, since this line takes what
    // _EasyMode holds at this moment.
    obstacles.mSelectedMode = obstacles._EasyMode;
    parts.obstacles = obstacles;
    auto& levelManager = levelObject.add<LevelManager>();
    levelManager._ObstacleCreationManager = obstacles;
    // Nothing places it: the obstacle sets are the run's hazards.
    levelManager._Ai = ObstacleSets::aiHazard(obstacleMaterial);
    parts.levelManager = levelManager;
    parts.obstacleMaterial = obstacleMaterial;
}

void buildTrackAndRecords(engine::World& world, PlayParts& parts) {
    engine::SceneObject& managers = *parts.managers;
    const engine::MaterialRef trackMaterial = TrackBuilder::trackMaterial();
    TrackBuilder::build(world, *parts.levelManager, trackMaterial);

    // The drift gets the very materials that the track and the obstacles are drawn with, so
    // whatever it changes in them shows on both.
    TrackBuilder::addDrift(managers, {trackMaterial, parts.obstacleMaterial});

    engine::SceneObject& statsObject = world.create("StatsManager", &managers);
    parts.stats = statsObject.add<StatsManager>();
    // The screen manager comes from the step before; PlayScreens::build gives it its screens in
    // the last step.
    parts.stats->_screenManager = parts.screens;
    auto& continues = managers.add<ContinueManager>();
    continues._StatsManager = parts.stats;
}

// Makes one HUD text as a child of the HUD camera. The local position settles only the depth, 10
// in front of the camera; the offset from the corner goes to HudLayout along with the object.
// Captions get their text from the caller at once, while the labels for values are kept by
// StatsManager.
engine::TextMesh& hudText(engine::World& world, HudLayout& hud, const char* name, engine::Vec2 fromTopLeft,
                          float size, engine::Color colour) {
    engine::SceneObject& object = world.create(name, &hud.object());
    object.setLayer(TrackLayout::kHudLayer);
    object.transform().setLocalPosition({0, 0, 10});
    hud._Pieces.push_back({object, fromTopLeft});
    auto& text = object.add<engine::TextMesh>();
    text.characterSize = size;
    text.color = colour;
    return text;
}

// The HUD is 3D text seen only by its own camera, which draws over the run camera's picture. It
// is a column in the top-left corner: each value under a small caption that names it.
void buildHud(engine::World& world, PlayParts& parts) {
    engine::SceneObject& cameraObject = world.create("Camera Scoring");
    // The HUD is made of real objects in the same world. At 3000 behind the origin they stay clear
    // of the run, which starts at z = 12.
    cameraObject.transform().setPosition({0, 0, -3000});
    auto& camera = cameraObject.add<engine::Camera>();
    camera.projection = engine::Camera::Projection::Orthographic;
    // Depth 1 draws this camera after the run camera, and the depth-only clear keeps the picture
    // already there but drops its depth values, so the track cannot hide the text.
    camera.depth = 1;
    camera.clear = engine::Camera::Clear::DepthOnly;
    // A mask with the HUD layer's bit alone: if the layer were 5, this would be 32. buildPlayer
    // gives the run camera the complement, so an object is drawn by one of the two cameras and not
    // by both.
    camera.cullingMask = 1u << TrackLayout::kHudLayer;
    auto& hud = cameraObject.add<HudLayout>();

    const engine::Color white{1, 1, 1, 1};
    const engine::Color muted{0.72f, 0.76f, 0.88f, 1};
    const engine::Color gold{1.0f, 0.8f, 0.2f, 1};
    StatsManager& stats = *parts.stats;
    hudText(world, hud, "TimerCaption", {1.19f, 0.5f}, 0.3f, muted).setText("TIME");
    stats._timerText = hudText(world, hud, "TimerText", {1.19f, 0.85f}, 0.7f, white);
    hudText(world, hud, "BestTimeCaption", {1.19f, 1.65f}, 0.3f, muted).setText("BEST");
    stats._bestTimeText = hudText(world, hud, "BestTimeText", {1.19f, 1.95f}, 0.45f, gold);
    stats._TotalCoinLabel = hudText(world, hud, "CoinsLabel", {1.19f, 2.55f}, 0.4f, white);
    stats._TotalCoinsText = hudText(world, hud, "CoinsText", {1.19f, 3.0f}, 0.55f, gold);
    stats._TotalCoinLabel->setText("EARNED");
    // The coin pair starts hidden with its caption already set, so showing it later takes no more
    // than enabling the two texts.
    stats._TotalCoinsText->setEnabled(false);
    stats._TotalCoinLabel->setEnabled(false);

    // The score badge beside the timer: knocked into the air at a crash, put back on a continue.
    engine::SceneObject& score = world.create("ScoreObject", &cameraObject);
    score.setLayer(TrackLayout::kHudLayer);
    score.transform().setLocalPosition({0, 0, 10});
    score.transform().setLocalEulerAngles({20, 35, 0});
    hud._Pieces.push_back({score, {0.64f, 1.0f}});
    score.add<engine::MeshRenderer>(engine::MeshFactory::box({0.5f, 0.5f, 0.5f}, gold),
                                    std::make_shared<engine::Material>("lit"));
    // While it is kinematic, neither gravity nor forces move the badge. That has to be switched
    // off before a crash can throw it.
    score.add<engine::RigidBody>().setKinematic(true);
    parts.scoreObject = score;
}

void buildPlayer(engine::World& world, PlayParts& parts, bool withAutopilot) {
    engine::SceneObject& player = world.create("Player");
    player.transform().setPosition({0, 0, 12});
    auto& body = player.add<engine::RigidBody>();
    body.setUseGravity(false);
    // Physics may move the body along z only. With x and y off the axis the ship would no longer
    // circle at a constant height, and the frozen rotation keeps contacts from spinning the body.
    body.setConstraints(engine::FreezeRotation | engine::FreezePositionX | engine::FreezePositionY);

    engine::SceneObject& ship = world.create("Ship", &player);
    ship.transform().setLocalPosition({0, TrackLayout::kRadius + TrackLayout::kShipAltitude, 0});
    ship.add<engine::MeshRenderer>(engine::MeshFactory::ship(), std::make_shared<engine::Material>("lit"));
    // As a trigger the ship reports what it meets without being pushed or stopped by it; the crash
    // is left to the game's own code.
    ship.add<engine::BoxCollider>(engine::Vec3(1.4f, 0.5f, 2.0f)).setTrigger(true);

    engine::SceneObject& cameraObject = world.create("Main Camera", &player);
    cameraObject.setTag("MainCamera");
    // As a child of the player the camera circles with the ship, which therefore keeps its place
    // in the picture. It stands 4.5 above the surface and 9 behind the ship.
    cameraObject.transform().setLocalPosition({0, TrackLayout::kRadius + 4.5f, -9});
    cameraObject.transform().setLocalEulerAngles({14, 0, 0});
    auto& camera = cameraObject.add<engine::Camera>();
    camera.cullingMask = ~(1u << TrackLayout::kHudLayer);
    SceneLook::prepare(camera);
    parts.shake = cameraObject.add<CameraShake>();
    parts.player = player;
    parts.ship = ship;
    parts.camera = cameraObject;

    player.add<FollowLight>()._direction = SceneLook::kLightDirection;
    auto& controls = player.add<Controls>();
    // The speed streaks take the same constant as their full speed, so the two stay matched when
    // it changes.
    controls._speed = TrackLayout::kRunSpeed;
    controls._rotationSpeed = 30;
    controls._backDistance = 12;
    controls._backSpeed = 1.5f;
    controls._TilteCondition = 0.1f;
    parts.gameManager->_controls = controls;

    auto& collisions = player.add<CollisionManager>();
    collisions._GameState = CollisionManager::eGameState::GamePlayScene;
    // This must be the tag that addPiece puts on the pieces. The autopilot and the near-miss cue
    // are given the same constant.
    collisions._obstacleTag = {ObstacleSets::kObstacleTag};
    collisions._firstTrackEntryPoint = TrackBuilder::kFirstEntryTag;
    collisions._secondTrackEntryPoint = TrackBuilder::kSecondEntryTag;
    collisions._aiTag = ObstacleSets::kAiTag;
    collisions._levelManager = parts.levelManager;
    collisions._specialEffectsManager = parts.effects;
    collisions._statsManager = parts.stats;
    collisions._obstacleCreationManager = parts.obstacles;
    collisions._ScoreObject = parts.scoreObject;

    // The autopilot is added beside Controls, not in its place, so the rest of the wiring is the
    // same with or without it.
    if (withAutopilot) player.add<Autopilot>()._obstacleTags = {ObstacleSets::kObstacleTag};
}

// Thin lines on a fixed pattern over the top and sides of the view, spread in angle, distance
// from the view's axis and depth, clear of the ship and the track ahead of it.
void buildSpeedStreaks(engine::World& world, const PlayParts& parts) {
    constexpr int kStreaks = 12;
    // Parented to the camera, so the pattern stays fixed in the view while the player turns and
    // flies on.
    engine::SceneObject& object = world.create("SpeedStreaks", parts.camera.get());
    auto& streaks = object.add<SpeedStreaks>();
    streaks._flyer = parts.player->component<engine::RigidBody>();
    streaks._fullSpeed = TrackLayout::kRunSpeed;
    // All twelve streaks share this material, so one change of its colour reaches them together.
    streaks._material = std::make_shared<engine::Material>("unlit");
    streaks._material->blend = engine::Material::Blend::Additive;
    streaks._material->setColor({0.7f, 0.88f, 1.0f, 0});
    const engine::MeshRef line = engine::MeshFactory::box({0.035f, 0.035f, 1});
    for (int i = 0; i < kStreaks; ++i) {
        const auto step = static_cast<float>(i);
        // The base angle spreads the streaks evenly from -100 to 100 degrees, 0 being straight up,
        // and the remainder shifts each by -8 to 8. Streak 0 lands at -108, streak 1 at about
        // -81.8 and streak 2 at about -55.6. Dividing by kStreaks - 1 puts the last one at the end
        // of the range and needs at least two streaks.
        const float degrees = -100.0f + 200.0f * step / (kStreaks - 1) + static_cast<float>((i * 7) % 5 - 2) * 4;
        const float angle = degrees * engine::Math::kDegToRad;
        // The remainder runs 0, 1, 2, 3 and starts again, so the radius cycles through 1.8, 2.2,
        // 2.6 and 3.0.
        const float radius = 1.8f + static_cast<float>((i * 5) % 4) * 0.4f;
        // Steps of 0.618 with the whole part dropped scatter the depths instead of lining them up:
        // 0, 0.618, 0.236, then 0.854 of the way from _nearest to _farthest. The fraction stays
        // below 1, so no streak starts beyond _farthest.
        const float depth = streaks._nearest + (streaks._farthest - streaks._nearest) * std::fmod(step * 0.618f, 1.0f);
        engine::SceneObject& streak = world.create("Streak", &object);
        streak.transform().setLocalPosition({-std::sin(angle) * radius, std::cos(angle) * radius, depth});
        streak.add<engine::MeshRenderer>(line, streaks._material);
        streaks._streaks.push_back(streak);
    }
}

// The cue belongs to the player but its label lives on the play canvas, so it is added after the
// screens and not in buildPlayer.
void buildNearMissCue(const PlayParts& parts, engine::SceneObject& canvas) {
    engine::Label& pop = ScreenWidgets::label(canvas, "NearMissPop", "CLOSE!", {420, 90}, {0, 200}, 64,
                                              engine::UiTheme::kAccent, true);
    pop.object().setActive(false);
    auto& cue = parts.player->add<NearMissCue>();
    cue._ship = parts.ship;
    cue._obstacles = parts.obstacles;
    cue._pop = pop;
    engine::World& world = parts.player->world();
    // The sound gets a child object of its own under the player, so its source travels with the
    // ship's run.
    cue._sound = world.create("NearMissSound", parts.player.get()).add<engine::AudioSource>();
    cue._whoosh = GameAudio::clip(world, "whoosh");
    cue._obstacleTag = ObstacleSets::kObstacleTag;
    // Pieces are placed by the angle of their centre; half the arc leads from there to the edge
    // that the ship passes.
    cue._pieceHalfArc = TrackLayout::kBlockArc / 2;
}

}  // namespace

// Six steps, a frame each, in the order the objects were always made (their start callbacks
// come in creation order): the game manager and its music, the effects and obstacle sets, the
// track and the records, the HUD, the player, the screens.
engine::Engine::SceneSteps PlayScene::steps(bool withAutopilot) {
    // The six lambdas share ownership of the parts, as they run after this call has returned. The
    // first step resets them, so running the steps again starts from empty refs and not from
    // objects of the run before.
    const auto parts = std::make_shared<PlayParts>();
    return {
        [parts](engine::World& world) {
            *parts = PlayParts{};
            SceneLook::apply(world);
            buildGameManager(world, *parts);
        },
        [parts](engine::World& world) { buildEffectsAndObstacles(world, *parts); },
        [parts](engine::World& world) { buildTrackAndRecords(world, *parts); },
        [parts](engine::World& world) { buildHud(world, *parts); },
        [parts, withAutopilot](engine::World& world) { buildPlayer(world, *parts, withAutopilot); },
        [parts](engine::World& world) {
            engine::SceneObject& canvas =
                PlayScreens::build(world, *parts->gameManager, *parts->screens, *parts->shake);
            // Look only, and made last, so that the run's own objects keep their creation order.
            buildSpeedStreaks(world, *parts);
            buildNearMissCue(*parts, canvas);
            LoadCardBuilder::ensure(world);
        },
    };
}

}  // namespace game
