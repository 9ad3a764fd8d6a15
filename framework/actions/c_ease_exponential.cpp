/*
 * Turns the time ratio into a progress along powers of two, in the form stored by
 * actionWithAction.
 */
#include "framework/actions/c_ease_exponential.h"

#include <cmath>

namespace framework {

void CEaseExponential::actionWithAction(CAction& pAction, EaseType pEaseType) {
    wrap(pAction);
    meEasetype = pEaseType;
}

std::optional<float> CEaseExponential::easedProgress(float r) const {
    switch (meEasetype) {
        case EaseType::EaseIn:
            // Less 0.001, so the curve starts near 0 rather than at 2^-10.
            return r == 0 ? 0.0f : std::exp2(10 * (r - 1)) - 0.001f;
        case EaseType::EaseOut:
            // The formula alone would end at 1 - 2^-10, about 0.999, just short of the
            // destination.
            return r == 1 ? 1.0f : 1 - std::exp2(-10 * r);
        case EaseType::EaseInOut: {
            const float s = 2 * r;
            // At s = 1 both branches give 0.5, so the halves join.
            if (s <= 1) return 0.5f * std::exp2(10 * (s - 1));
            return 0.5f * (2 - std::exp2(-10 * (s - 1)));
        }
    }
    return std::nullopt;
}

}  // namespace framework
