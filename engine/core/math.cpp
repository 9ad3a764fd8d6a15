#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat Math::angleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis)); }

Quat Math::fromEuler(Vec3 degrees) {
    const Quat aboutX = angleAxis(degrees.x, {1, 0, 0});
    const Quat aboutY = angleAxis(degrees.y, {0, 1, 0});
    const Quat aboutZ = angleAxis(degrees.z, {0, 0, 1});
    return aboutY * aboutX * aboutZ;  // z first, then x, then y
}

namespace {
float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}
}  // namespace

Vec3 Math::toEuler(const Quat& rotation) {
    // R = Ry * Rx * Rz. Row 1 column 2 of R is -sin(x); the rest follows from the same product.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm is column-major: m[column][row].
    // Column 2 is R*(0,0,1) = (cos x sin y, -sin x, cos x cos y): x from the angle between it and
    // the horizontal plane, which atan2 keeps accurate right up to the poles (asin does not).
    const float cosX = std::hypot(m[2][0], m[2][2]);
    const float x = std::atan2(-m[2][1], cosX);
    float y = 0;
    float z = 0;
    if (cosX > 1e-5f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: y and z turn about the same axis; fold the whole turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg)};
}

float Math::moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec2 Math::moveTowards(Vec2 current, Vec2 target, float maxDistance) {
    const Vec2 toTarget = target - current;
    const float squared = glm::dot(toTarget, toTarget);
    if (squared == 0 || (maxDistance >= 0 && squared <= maxDistance * maxDistance)) return target;
    const float distance = std::sqrt(squared);
    return current + toTarget / distance * maxDistance;
}

Vec3 Math::moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 toTarget = target - current;
    const float squared = glm::dot(toTarget, toTarget);
    if (squared == 0 || (maxDistance >= 0 && squared <= maxDistance * maxDistance)) return target;
    const float distance = std::sqrt(squared);
    return current + toTarget / distance * maxDistance;
}

bool Math::approximately(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

float Math::clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float Math::lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float Math::smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                       float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = clampedTarget + (change + temp) * decay;
    // Never pass the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

Vec3 Math::smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    if (length > maxChange) change = change / length * maxChange;
    const Vec3 clampedTarget = current - change;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 result = clampedTarget + (change + temp) * decay;
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : Vec3(0);
    }
    return result;
}

}  // namespace engine
