/*
 * Shapes the progress as a sine under a power-of-two envelope: swingAt computes the wave and
 * easedProgress pins its two ends.
 */
#include "framework/actions/c_ease_elastic.h"

#include <cmath>

namespace framework {

namespace {
constexpr float kTwoPi = 6.2831855f;
}

void CEaseElastic::actionWithAction(CAction& pAction, EaseType pEaseType) {
    wrap(pAction);
    meEasetype = pEaseType;
    _Period = 0.3f;
}

std::optional<float> CEaseElastic::easedProgress(float r) const {
    // Computed before the end checks, so that an ease type outside the three forms stays empty
    // even at r = 0 or 1.
    const std::optional<float> swing = swingAt(r);
    // The ends are exact, whatever the formula would round them to.
    if (swing && r == 0) return 0.0f;
    if (swing && r == 1) return 1.0f;
    return swing;
}

std::optional<float> CEaseElastic::swingAt(float r) const {
    const float p = _Period;
    switch (meEasetype) {
        case EaseType::EaseIn:
            // The quarter-period shift makes the sine -1 at r = 1, where the result is therefore
            // 1.
            return -std::exp2(10 * (r - 1)) * std::sin((r - 1 - p / 4) * kTwoPi / p);
        case EaseType::EaseOut:
            return std::exp2(-10 * r) * std::sin((r - p / 4) * kTwoPi / p) + 1;
        case EaseType::EaseInOut: {
            const float s = 2 * r - 1;
            // Both halves give 0.5 at s = 0, so the curve has no jump there.
            if (s < 0) return -0.5f * std::exp2(10 * s) * std::sin((s - p / 4) * kTwoPi / p);
            return 0.5f * std::exp2(-10 * s) * std::sin((s - p / 4) * kTwoPi / p) + 1;
        }
    }
    return std::nullopt;
}

}  // namespace framework
