/*
 * Builds a play scene from fixed numbers, so that two calls with the same bend ask for the same
 * objects in the same places. build() is the only public method: it sets the lighting, then
 * creates camera, track, obstacles, ship, texts and effects in the engine's world. The bend ties
 * the parts together, written as "_QOffset" into the track, obstacle and effect materials, while
 * the ship and the texts are given none. The private helpers fill in the lighting or one object
 * each, and the effect helpers hand back their emitter so that build() can reach its material.
 */
#pragma once
#include <cmath>
#include <string>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture_factory.h"

// The kind of picture the play scene draws: two tube segments of track bent by "_QOffset", a pool
// of twenty obstacle sets of which two stand on the track, the ship, 3D texts, an explosion and a
// fire, under fog. The benchmark draws it; its screenshot shows what the renderer makes of it.
class RenderPlayScene {
public:
    // At five pieces a set this makes 100 obstacles, of which 10 stand on the track.
    static constexpr int kObstacleSets = 20;
    // Mesh length, distance between the two segments and distance between the two placed sets at
    // once, so these stay in step when it changes.
    static constexpr float kTrackLength = 200;
    static constexpr float kTubeRadius = 6;

    static void build(engine::Engine& engine, engine::Vec2 bend = {7, -3}) {
        using namespace engine;
        World& world = engine.world();
        // Without a lighting service the scene is built all the same, only without these light and
        // fog values.
        if (SceneLighting* lighting = engine.findService<SceneLighting>()) light(*lighting);

        SceneObject& cameraObject = world.create("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, -3.4f, 2});
        cameraObject.transform().setEulerAngles({7, 0, 0});
        Camera& camera = cameraObject.add<Camera>();
        camera.fieldOfView = 60;
        camera.farClip = 400;
        // The fog has this colour too, so distant track melts into the background. The fog ends at
        // 230, well short of the far plane at 400, which would otherwise show as a hard edge.
        camera.clearColor = kSky;

        const MaterialRef track = std::make_shared<Material>("bend");
        track->setMainTexture(TextureFactory::laneMarks(64, {0.45f, 0.95f, 1.0f, 1}, {1, 1, 1, 1}));
        track->setMainTextureScale({1, 1});
        const MaterialRef obstacles = std::make_shared<Material>("bend");
        obstacles->setColor({1.0f, 0.32f, 0.55f, 1});
        const MaterialRef ramps = std::make_shared<Material>("bend");
        ramps->setColor({1.0f, 0.78f, 0.25f, 1});
        // All three need the same value: a material left out would no longer follow the curve of
        // the track. The list copies pointers only, so the shared materials themselves are
        // changed.
        for (const MaterialRef& material : {track, obstacles, ramps})
            material->setVector("_QOffset", Vec4(bend, 0, 0));

        TrackShape shape;
        shape.radius = kTubeRadius;
        shape.length = kTrackLength;
        shape.stripe = {0.16f, 0.2f, 0.42f, 1};
        shape.otherStripe = {0.24f, 0.3f, 0.6f, 1};
        // One mesh and one material serve both segments, so a change to either shows on both.
        const MeshRef trackMesh = MeshFactory::track(shape);
        for (int segment = 0; segment < 2; ++segment) {
            SceneObject& object = world.create(segment == 0 ? "First Track" : "Second Track");
            object.transform().setPosition({0, 0, segment * kTrackLength});
            object.add<MeshRenderer>(trackMesh, track);
        }

        const MeshRef block = MeshFactory::box({1.6f, 1.6f, 1.6f});
        const MeshRef ramp = MeshFactory::wedge({2.4f, 1.0f, 3.0f});
        for (int set = 0; set < kObstacleSets; ++set) {
            SceneObject& root = world.create("Obstacle Set " + std::to_string(set));
            for (int piece = 0; piece < 5; ++piece) {
                SceneObject& obstacle = world.create("Obstacle", &root);
                // -90 degrees is the bottom of the tube, and the integer pattern spreads the
                // pieces from -165 to -16 degrees around it. Set 1, piece 4 gives (188 + 29) % 150
                // = 67, less 75 is -8, so the angle is -98.
                const float angle = -90.0f + static_cast<float>((piece * 47 + set * 29) % 150 - 75);
                const float radians = angle * Math::kDegToRad;
                // Resting on the tube's flat inner wall (a little sunk in), not floating off it.
                const float halfHeight = piece % 2 ? 0.5f : 0.8f;
                // The tube is a polygon whose corners lie on the radius, so the middle of each
                // flat side is nearer the axis by this cosine. With 12 sides, for example, it
                // would be 5.80 instead of 6.
                const float wall = kTubeRadius * std::cos(Math::kPi / static_cast<float>(shape.sides));
                // Distance of the piece's centre from the axis: a block ends up 0.75 inside the
                // wall and a ramp 0.45, which leaves 0.05 of each sunk in.
                const float depth = wall - halfHeight + 0.05f;
                obstacle.transform().setLocalPosition(
                    {std::cos(radians) * depth, std::sin(radians) * depth, static_cast<float>(piece) * 16});
                // Turns the underside to the wall: a piece at -90 degrees stays upright, one at
                // -98 rolls by -8. Position and roll are local to the set's root, so moving the
                // root carries all five along.
                obstacle.transform().setLocalEulerAngles({0, 0, angle + 90});
                obstacle.add<MeshRenderer>(piece % 2 ? ramp : block, piece % 2 ? ramps : obstacles);
            }
            // Sets 0 and 1 stand on the segments; the rest wait in the pool behind the start.
            root.transform().setPosition(set < 2 ? Vec3(0, 0, 24 + set * kTrackLength) : Vec3(0, 0, -1000));
        }

        SceneObject& ship = world.create("Player");
        ship.transform().setPosition({0, -4.9f, 8.5f});
        ship.transform().setEulerAngles({0, 0, 0});
        ship.add<MeshRenderer>(MeshFactory::ship(), std::make_shared<Material>("lit"));

        addText(world, "Timer", "12.34  Sec", {-2.9f, -0.6f, 15}, 1.0f, {0.55f, 0.95f, 1.0f, 1}, true);
        addText(world, "Best", "BEST  48.20  Sec", {-2.9f, -1.8f, 15}, 0.5f, {1.0f, 0.55f, 0.8f, 1}, false);

        // The effects stand on the bent track too.
        addExplosion(world, {1.8f, -3.8f, 22}).material()->setVector("_QOffset", Vec4(bend, 0, 0));
        // Same x and z as the explosion but 1.8 lower: 5.9 from the axis, close to the wall.
        addFire(world, {1.8f, -5.6f, 22}).material()->setVector("_QOffset", Vec4(bend, 0, 0));
    }

private:
    static constexpr engine::Color kSky{0.07f, 0.04f, 0.16f, 1};

    // Writes into the engine's shared lighting service rather than into a scene object, so the
    // values hold for everything drawn with it.
    static void light(engine::SceneLighting& lighting) {
        lighting.ambientColor = {0.42f, 0.38f, 0.6f, 1};
        lighting.lightDirection = {0.35f, -1.0f, 0.45f};
        lighting.lightColor = {1.0f, 0.9f, 0.85f, 1};
        lighting.lightIntensity = 0.9f;
        lighting.fog = true;
        lighting.fogColor = kSky;
        lighting.fogStart = 30;
        lighting.fogEnd = 230;
    }

    static void addText(engine::World& world, const std::string& name, const std::string& text, engine::Vec3 position,
                        float size, engine::Color color, bool bold) {
        engine::SceneObject& object = world.create(name);
        object.transform().setPosition(position);
        auto& mesh = object.add<engine::TextMesh>();
        mesh.setText(text);
        mesh.characterSize = size;
        mesh.color = color;
        mesh.bold = bold;
    }

    // Looping with a rate besides the burst keeps particles coming after the first 90, so later
    // frames have an explosion to draw as well.
    static engine::ParticleEmitter& addExplosion(engine::World& world, engine::Vec3 position) {
        engine::SceneObject& object = world.create("Explosion");
        object.transform().setPosition(position);
        auto& emitter = object.add<engine::ParticleEmitter>();
        emitter.burst = 90;
        emitter.looping = true;
        emitter.rate = 60;
        emitter.lifetime = {0.35f, 0.9f};
        emitter.startSpeed = {3, 8};
        emitter.startSize = {0.5f, 1.1f};
        emitter.endSizeFactor = 2.2f;
        emitter.startColor = {1.0f, 0.85f, 0.45f, 1};
        emitter.endColor = {0.9f, 0.15f, 0.05f, 0};
        emitter.gravity = {0, -3, 0};
        emitter.drag = 1.5f;
        return emitter;
    }

    // No burst here: the fire builds up from its rate alone.
    static engine::ParticleEmitter& addFire(engine::World& world, engine::Vec3 position) {
        engine::SceneObject& object = world.create("Fire");
        object.transform().setPosition(position);
        auto& emitter = object.add<engine::ParticleEmitter>();
        emitter.burst = 0;
        emitter.looping = true;
        emitter.rate = 90;
        emitter.emitRadius = 0.5f;
        emitter.spread = 18;
        emitter.lifetime = {0.5f, 1.1f};
        emitter.startSpeed = {1.5f, 3.5f};
        emitter.startSize = {0.7f, 1.2f};
        emitter.endSizeFactor = 0.3f;
        emitter.startColor = {1.0f, 0.6f, 0.15f, 0.9f};
        emitter.endColor = {0.7f, 0.08f, 0.02f, 0};
        return emitter;
    }
};
