/*
 * Pins down how Math turns Euler angles in degrees into rotations and back, and how it moves a
 * value towards a target. Fixed cases settle the signs and the order of the turns, while a seeded
 * generator supplies rotations for the round trip, so each run tries the same ones.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace {

using engine::Math;
using engine::Vec3;

void expectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST(MathTest, EulerAnglesTurnZThenXThenYAboutTheWorldAxes) {
    // The last three cases each fix the order of two turns. For {90, 90, 0}, the x turn takes +y
    // to +z and the y turn then takes +z to +x; the other way round, +y would end at +z.
    const struct {
        Vec3 euler;
        Vec3 vector;
        Vec3 turned;
        const char* what;
    } cases[] = {
        {{0, 0, 90}, {0, 1, 0}, {-1, 0, 0}, "a positive roll about +z turns +y towards -x"},
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}, "a positive yaw turns forward to the right"},
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}, "a positive pitch turns forward down"},
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}, "x before y"},
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}, "z before x"},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}, "z before y"},
    };
    for (const auto& test : cases) expectNear(Math::fromEuler(test.euler) * test.vector, test.turned, test.what);
}

TEST(MathTest, EulerAnglesReadBackInZeroTo360) {
    const struct {
        Vec3 written;
        Vec3 read;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{10, 20, 30}, {10, 20, 30}},    {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},     {{0, 0, -0.001f}, {0, 0, 359.999f}}, {{0, 720, 0}, {0, 0, 0}},
        {{45, 400, -45}, {45, 40, 315}},
    };
    for (const auto& test : cases) {
        const Vec3 read = Math::toEuler(Math::fromEuler(test.written));
        // The difference is taken plainly, not around the circle, so a 0 that read back as
        // 359.9999 would fail.
        EXPECT_NEAR(read.x, test.read.x, 1e-3f);
        EXPECT_NEAR(read.y, test.read.y, 1e-3f);
        EXPECT_NEAR(read.z, test.read.z, 1e-3f);
    }
    // Any rotation reads back in range and turns vectors the same way, gimbal lock included.
    engine::Random random(7);
    for (int i = 0; i < 2000; ++i) {
        const Vec3 written{random.range(-720.0f, 720.0f), random.range(-720.0f, 720.0f), random.range(-720.0f, 720.0f)};
        // With x at 90 the y and z turns share one axis, so many pairs give the same rotation and
        // the angles read back may differ from those written. That is why the turned axes are
        // compared below, not the angles.
        const Vec3 euler = Math::toEuler(Math::fromEuler(i % 10 == 0 ? Vec3(90, written.y, written.z) : written));
        for (const float angle : {euler.x, euler.y, euler.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        const auto original = Math::fromEuler(i % 10 == 0 ? Vec3(90, written.y, written.z) : written);
        const auto reread = Math::fromEuler(euler);
        for (const Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
            const Vec3 a = original * axis, b = reread * axis;
            EXPECT_NEAR(glm::distance(a, b), 0.0f, 2e-3f) << i;
        }
    }
}

TEST(MathTest, MoveTowardsLandsExactlyOnTheTarget) {
    const Vec3 target{1.1f, -2.3f, 3.7f};
    Vec3 at{0, 0, 0};
    int steps = 0;
    // The exact comparison is intended; the limit ends the loop if the target is never hit.
    while (at != target && steps < 1000) {
        at = Math::moveTowards(at, target, 0.07f);
        ++steps;
    }
    EXPECT_EQ(at, target);
    // 4.493 / 0.07 is about 64.2, so 64 full steps and a shorter last one.
    EXPECT_EQ(steps, 65);  // |target| = 4.5 in steps of 0.07
    // The distance is 0 here, so dividing by it to get a direction would give NaN.
    EXPECT_EQ(Math::moveTowards(Vec3(5, 5, 5), Vec3(5, 5, 5), 0.1f), Vec3(5, 5, 5));
    EXPECT_EQ(Math::moveTowards(0.95f, 1.0f, 0.1f), 1.0f);
    EXPECT_EQ(Math::moveTowards(1.0f, -1.0f, 0.5f), 0.5f);
    EXPECT_EQ(Math::moveTowards(engine::Vec2(0, 0), engine::Vec2(3, 4), 5.0f), engine::Vec2(3, 4));
    EXPECT_TRUE(Math::approximately(Vec3(1, 2, 3), Vec3(1, 2, 3.000001f)));
    EXPECT_FALSE(Math::approximately(Vec3(1, 2, 3), Vec3(1, 2, 3.0001f)));
}

}  // namespace
