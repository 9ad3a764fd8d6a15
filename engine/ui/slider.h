#pragma once
#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// A horizontal control that picks a value in [minValue, maxValue] by dragging its handle or
// clicking its track; value-changed handlers hear every change. Its own rectangle is the track:
// the fill stretches from the track's left edge to the value and the handle's centre sits on it.
class Slider : public Component {
public:
    Multicast<float> onValueChanged;
    Ref<UiRect> fill;
    Ref<UiRect> handle;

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

    // Where the value lies in the range, 0 to 1.
    float normalizedValue() const {
        return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
    }
    void setNormalizedValue(float t) { setValue(minValue_ + std::clamp(t, 0.0f, 1.0f) * (maxValue_ - minValue_)); }

    // Set by the UI module's focus handling: a focused slider takes Left and Right.
    void setFocusedLook(bool focused) { focused_ = focused; }
    bool focusedLook() const { return focused_; }
    // How far one press of Left or Right moves the value, as a fraction of the range.
    float keyStep = 0.1f;

    // Moves the fill and the handle to the value; the layout calls it before placing them.
    void arrange() const {
        const float t = normalizedValue();
        if (UiRect* bar = fill.get()) {
            bar->anchorMin.x = 0;
            bar->anchorMax.x = t;
        }
        if (UiRect* knob = handle.get()) knob->anchorMin.x = knob->anchorMax.x = t;
    }

private:
    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool focused_ = false;
};

}  // namespace engine
