#pragma once
#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/multicast.h"

namespace engine {

// A horizontal control that picks a value in [minValue, maxValue] by dragging its handle or
// clicking its track; value-changed handlers hear every change.
class Slider : public Component {
public:
    Multicast<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void setRange(float minimum, float maximum) {
        minValue_ = minimum;
        maxValue_ = std::max(minimum, maximum);
        setValue(value_);
    }
    float value() const { return value_; }
    // Clamped into the range; handlers run only when the value changes.
    void setValue(float value) {
        const float clamped = std::clamp(value, minValue_, maxValue_);
        if (clamped == value_) return;
        value_ = clamped;
        onValueChanged.invoke(value_);
    }
    // Sets the value without telling the handlers (a screen showing a stored value).
    void setValueWithoutNotify(float value) { value_ = std::clamp(value, minValue_, maxValue_); }

private:
    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
};

}  // namespace engine
