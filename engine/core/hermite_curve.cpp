/*
 * Evaluates a piecewise cubic curve through keys kept sorted by time. The constructor sorts,
 * addKey inserts in order, and evaluate's binary search depends on that order. Outside the keys
 * the curve holds its end values; with no keys it is 0.
 */
#include "engine/core/hermite_curve.h"

#include <algorithm>

namespace engine {

HermiteCurve::HermiteCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

HermiteCurve HermiteCurve::linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal slopes at both ends reduce the cubic to a straight line; equal times get slope 0
    // instead of a division by zero.
    const float slope = endTime != startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return HermiteCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

HermiteCurve HermiteCurve::easeInOut(float startTime, float startValue, float endTime, float endValue) {
    return HermiteCurve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
}

void HermiteCurve::addKey(Key key) {
    // A key goes after those already at its time.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float time, const Key& other) { return time < other.time; });
    keys_.insert(at, key);
}

float HermiteCurve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The end checks above leave a key on both sides of the time, so next - 1 and next are valid.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are value per unit of time, so span scales them to t. Easing from (0, 0) to (2, 10)
    // at time 0.5: t = 0.25, h01 = 0.15625, result 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
