#pragma once
#include <vector>

namespace engine {

// A curve through keyframes with in and out tangents, evaluated by cubic Hermite interpolation.
// Before the first key it holds the first value, after the last key the last value.
class HermiteCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    HermiteCurve() = default;
    explicit HermiteCurve(std::vector<Key> keys);

    // A straight line from (startTime, startValue) to (endTime, endValue).
    static HermiteCurve linear(float startTime, float startValue, float endTime, float endValue);
    // Smooth start and end (zero tangents).
    static HermiteCurve easeInOut(float startTime, float startValue, float endTime, float endValue);

    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    void addKey(Key key);

private:
    std::vector<Key> keys_;
};

}  // namespace engine
