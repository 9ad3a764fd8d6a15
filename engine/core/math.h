#pragma once
// Single-precision math of the engine. Axes: x right, y up, z forward (a left-handed world).
// A positive rotation about an axis turns counterclockwise when seen looking along the axis'
// positive direction. Euler angles are in degrees and apply z, then x, then y about the world axes.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Colours are four floats, red, green, blue, alpha, each nominally in 0..1.
using Color = glm::vec4;

// A screen or viewport rectangle: x, y, width, height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

class Math {
public:
    static constexpr float kPi = 3.14159265358979f;
    static constexpr float kDegToRad = kPi / 180.0f;
    static constexpr float kRadToDeg = 180.0f / kPi;

    static Quat identity() { return Quat(1, 0, 0, 0); }
    static Quat angleAxis(float degrees, Vec3 axis);
    static Quat fromEuler(Vec3 degrees);
    // Each angle read back lies in [0, 360).
    static Vec3 toEuler(const Quat& rotation);

    static float moveTowards(float current, float target, float maxDelta);
    // Moves along the straight line and lands exactly on the target once within the step.
    static Vec2 moveTowards(Vec2 current, Vec2 target, float maxDistance);
    static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
    // Vectors count as equal when their squared distance is below 1e-10.
    static bool approximately(Vec3 a, Vec3 b);
    static float clamp01(float value);
    static float lerp(float a, float b, float t);

    // Critically damped spring towards target; updates velocity in place and never overshoots.
    static Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                           float maxSpeed = 3.4e38f);
    static float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = 3.4e38f);
};

}  // namespace engine
