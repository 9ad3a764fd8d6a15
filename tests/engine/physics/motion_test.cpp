/*
 * Checks how a body travels and turns under velocity, gravity, forces and constraints, and when
 * code moves its transform or a parent's. The tests build a PhysicsFixture, run whole frames and
 * compare the transform or velocity with values worked out by hand. Those values rest on a physics
 * step of 0.02 s whatever the frame time, so a frame may run no step, one or several. The drawn
 * position is checked apart from the one that code reads, because interpolation changes the drawn
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "tests/engine/physics/fixture.h"

namespace {

using engine::BoxCollider;
using engine::ForceMode;
using engine::Math;
using engine::Quat;
using engine::RigidBody;
using engine::SceneObject;
using engine::Vec3;
using engine::World;
using testing_support::PhysicsFixture;
using testing_support::SteadyFlight;

RigidBody& body(World& world, const char* name = "Body") {
    SceneObject& object = world.create(name);
    object.add<BoxCollider>();
    return object.add<RigidBody>();
}

// The sign of the dot product is dropped because q and -q are the same rotation, and the clamp
// keeps rounding above 1 from making acos return NaN. The result is coarse for small angles: one
// float step below 1 already reads as about 0.0007 rad, so a tolerance much under 0.001 would not
// hold.
float angleBetween(Quat a, Quat b) { return 2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))); }

class PhysicsTravel : public testing::TestWithParam<float> {};

TEST_P(PhysicsTravel, TenUnitsPerSecondOfGameTimeWhateverTheFrameTime) {
    const float frameTime = GetParam();
    PhysicsFixture fixture(frameTime);
    RigidBody& flyer = body(fixture.world());
    flyer.setUseGravity(false);
    flyer.setVelocity({0, 0, 10});
    // 1.2 s makes 60, 72, 24 or 12 frames, and in each case 60 steps of 0.2 units. Rounding
    // matters: a quotient a hair under 12 would lose a frame if it were cut off.
    fixture.frames(static_cast<int>(std::lround(1.2f / frameTime)));
    EXPECT_NEAR(flyer.transform().position().z, 12.0f, 1e-3f);
    EXPECT_NEAR(flyer.velocity().z, 10.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, PhysicsTravel, testing::Values(0.02f, 1 / 60.0f, 0.05f, 0.1f));

// Notes where the body is drawn: it runs after the physics module's render hook, as the
// renderer does.
class DrawnPositions : public engine::EngineModule {
public:
    explicit DrawnPositions(const engine::Transform& watched) : watched_(watched) {}
    void render(engine::Engine&) override { drawn.push_back(watched_.position().z); }
    std::vector<float> drawn;

private:
    const engine::Transform& watched_;
};

TEST(PhysicsInterpolation, ConstantVelocityIsDrawnSmoothlyAtSixtyFramesPerSecond) {
    // Declared first: the engine's shutdown, when the fixture goes, still calls every module.
    std::unique_ptr<DrawnPositions> probe;
    PhysicsFixture fixture(1 / 60.0f);
    RigidBody& flyer = body(fixture.world(), "Player");
    flyer.setUseGravity(false);
    flyer.object().add<SteadyFlight>();
    probe = std::make_unique<DrawnPositions>(flyer.transform());
    fixture.engine().addModule(*probe);

    std::vector<float> read;  // between frames, where code reads it
    for (int frame = 0; frame < 60; ++frame) {
        fixture.frames(1);
        read.push_back(flyer.transform().position().z);
    }
    // Five frames in six run a step of 0.2, one runs none; drawn, every frame moves by 1/6.
    for (std::size_t i = 5; i < probe->drawn.size(); ++i)
        EXPECT_NEAR(probe->drawn[i] - probe->drawn[i - 1], 10 / 60.0f, 1e-4f) << "frame " << i + 1;
    // Read between frames, z sits on a whole step, a multiple of 0.2. std::remainder measures to
    // the nearest multiple, so 0.3999 gives -0.0001, where fmod would give 0.1999.
    for (const float z : read) EXPECT_NEAR(std::remainder(z, 0.2f), 0.0f, 1e-4f);
}

TEST(PhysicsInterpolation, CodeTurningTheBodyEveryFrameKeepsItsPace) {
    // The player steers by rolling its transform each frame; that must not cost it distance.
    PhysicsFixture fixture(1 / 60.0f);
    RigidBody& flyer = body(fixture.world(), "Player");
    flyer.setUseGravity(false);
    flyer.setConstraints(engine::FreezeRotation);
    flyer.object().add<SteadyFlight>();
    // 61 frames last 1.017 s, which holds 50 steps: 50 × 0.2 = 10 units. The velocity is set in
    // frame 1, before the first step runs in frame 2. The 61 turns of 2 degrees make 122.
    for (int frame = 0; frame < 61; ++frame) {
        fixture.frames(1);
        flyer.transform().rotate({0, 0, 2});
    }
    EXPECT_NEAR(flyer.transform().position().z, 10.0f, 1e-3f);
    EXPECT_NEAR(flyer.transform().eulerAngles().z, 122.0f, 1e-2f);
}

TEST(PhysicsBody, KinematicIgnoresGravityAndForcesAndResumesWithTheCodesVelocity) {
    PhysicsFixture fixture;
    RigidBody& frozen = body(fixture.world());
    frozen.setKinematic(true);
    // Kept while the body is kinematic and used on release: 50 steps of 0.1 take it from z = 1 to
    // 6. The two forces must leave nothing behind, or y would not stay 0.
    frozen.setVelocity({0, 0, 5});
    frozen.addForce({0, 100, 0});
    frozen.addForce({0, 100, 0}, ForceMode::Impulse);
    fixture.frames(25);
    EXPECT_EQ(frozen.transform().position(), Vec3(0, 0, 0));

    frozen.transform().setPosition({0, 0, 1});  // a kinematic body follows its transform
    fixture.frames(1);
    frozen.setUseGravity(false);
    frozen.setKinematic(false);
    fixture.frames(50);
    EXPECT_NEAR(frozen.transform().position().z, 6.0f, 1e-3f);
    EXPECT_NEAR(frozen.transform().position().y, 0.0f, 1e-6f);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float mass;
    int frames;  // one application per frame, one step per frame
    // Force adds force × 0.02 / mass per step: 0.02 for mass 1, 0.2 after ten steps, 0.01 for mass
    // 2. Impulse leaves the step time out: 1 / 2 = 0.5.
    float velocity;
};

class PhysicsForce : public testing::TestWithParam<ForceCase> {};

TEST_P(PhysicsForce, ChangesVelocityByForceOverMass) {
    const ForceCase& c = GetParam();
    PhysicsFixture fixture;
    RigidBody& pushed = body(fixture.world());
    pushed.setUseGravity(false);
    pushed.setMass(c.mass);
    for (int frame = 0; frame < c.frames; ++frame) {
        pushed.addForce({0, 1, 0}, c.mode);
        fixture.frames(1);
    }
    fixture.frames(5);  // and nothing more afterwards
    EXPECT_NEAR(pushed.velocity().y, c.velocity, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Table, PhysicsForce,
                         testing::Values(ForceCase{"ForceOverOneStep", ForceMode::Force, 1, 1, 0.02f},
                                         ForceCase{"ForceOnTenSteps", ForceMode::Force, 1, 10, 0.2f},
                                         ForceCase{"ForceOnHeavierBody", ForceMode::Force, 2, 1, 0.01f},
                                         ForceCase{"Impulse", ForceMode::Impulse, 2, 1, 0.5f}),
                         [](const testing::TestParamInfo<ForceCase>& info) { return info.param.name; });

TEST(PhysicsBody, ForceAddedInAFrameWithoutAStepWaitsForTheNextStep) {
    PhysicsFixture fixture(0.01f);  // a step every second frame
    RigidBody& pushed = body(fixture.world());
    pushed.setUseGravity(false);
    fixture.frames(2);
    pushed.addForce({0, 1, 0});
    fixture.frames(1);
    EXPECT_EQ(pushed.velocity().y, 0.0f);
    // Frame 3 ran no step, so the velocity was still zero. Frames 4 and 6 run one each; the force
    // counts in the first alone, hence 0.02 and not 0.04.
    fixture.frames(3);
    EXPECT_NEAR(pushed.velocity().y, 0.02f, 1e-6f);
}

TEST(PhysicsBody, AngularVelocityTurnsByThatManyRadiansPerSecond) {
    PhysicsFixture fixture;
    RigidBody& tumbler = body(fixture.world());
    tumbler.setUseGravity(false);
    // With no rotation yet, right() is the x axis. 15 rad/s for 0.1 s makes 1.5 rad, which
    // angleAxis takes in degrees.
    tumbler.setAngularVelocity(tumbler.transform().right() * 15.0f);
    fixture.frames(5);  // 0.1 s
    EXPECT_NEAR(angleBetween(tumbler.transform().rotation(), Math::angleAxis(1.5f * Math::kRadToDeg, {1, 0, 0})), 0,
                1e-3f);
}

TEST(PhysicsBody, GravityPullsDownUnlessTheAxisIsFrozen) {
    PhysicsFixture fixture;
    RigidBody& falling = body(fixture.world(), "Falling");
    RigidBody& held = body(fixture.world(), "Held");
    held.transform().setPosition({5, 0, 0});
    held.setConstraints(engine::FreezePositionY | engine::FreezeRotation);
    held.setAngularVelocity({0, 3, 0});
    fixture.frames(50);
    EXPECT_NEAR(falling.velocity().y, -9.81f, 1e-3f);
    // The velocity is updated before the position, so step k moves g × 0.02 × 0.02 × k. The steps
    // sum to 50 × 51 / 2 = 1275, which gives 5.003 units, not the 4.905 of g t² / 2.
    EXPECT_NEAR(falling.transform().position().y, -9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
    EXPECT_EQ(held.transform().position().y, 0.0f);
    EXPECT_EQ(held.transform().rotation(), Math::identity());

    held.setConstraints(engine::FreezeNone);  // as a crash removes every constraint
    fixture.frames(1);
    EXPECT_LT(held.transform().position().y, 0.0f);
}

TEST(PhysicsBody, MovingTheTransformByCodeMovesTheBody) {
    PhysicsFixture fixture;
    RigidBody& flyer = body(fixture.world());
    flyer.setUseGravity(false);
    flyer.setVelocity({0, 0, 10});
    fixture.frames(10);
    flyer.transform().setPosition({5, 0, 0});
    fixture.frames(10);
    EXPECT_NEAR(flyer.transform().position().x, 5.0f, 1e-5f);
    // The velocity outlives the move: ten steps of 0.2 count from the new z of 0, not from the 2
    // reached before.
    EXPECT_NEAR(flyer.transform().position().z, 2.0f, 1e-4f);
}

TEST(PhysicsBody, MovingAParentByCodeCarriesTheBodyAlong) {
    PhysicsFixture fixture;
    SceneObject& carrier = fixture.world().create("Carrier");
    SceneObject& object = fixture.world().create("Body", &carrier);
    object.add<BoxCollider>();
    RigidBody& flyer = object.add<RigidBody>();
    flyer.setUseGravity(false);
    flyer.setVelocity({0, 0, 10});
    fixture.frames(10);
    carrier.transform().setPosition({0, 3, 0});
    fixture.frames(10);
    EXPECT_NEAR(flyer.transform().position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(flyer.transform().position().z, 4.0f, 1e-4f) << "twenty steps of 0.2, undisturbed by the carry";
    EXPECT_NEAR(flyer.transform().localPosition().y, 0.0f, 1e-5f);
}

TEST(PhysicsBody, SameInputsGiveTheSameRun) {
    auto run = [] {
        PhysicsFixture fixture(1 / 60.0f);
        RigidBody& tumbler = body(fixture.world());
        tumbler.setAngularVelocity({1, 2, 3});
        tumbler.setVelocity({1, 4, 2});
        SceneObject& floor = fixture.world().create("Floor");
        floor.transform().setPosition({0, -3, 0});
        floor.add<BoxCollider>(Vec3(20, 1, 20));
        fixture.frames(120);
        // The pair holds copies, because the fixture and its bodies end with this call.
        return std::pair{tumbler.transform().position(), tumbler.transform().rotation()};
    };
    const auto first = run();
    // Compared exactly, since a tolerance would hide small differences between runs.
    EXPECT_EQ(run(), first);
    // The floor's top is at -3 + 0.5 = -2.5, and the box's centre rests half a unit above it.
    EXPECT_NEAR(first.first.y, -2.0f, 0.1f);  // came to rest on the floor
}

}  // namespace
