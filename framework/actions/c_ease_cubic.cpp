/*
 * Raises the time ratio to a power to get the progress, in the form chosen by actionWithAction.
 */
#include "framework/actions/c_ease_cubic.h"

#include <cmath>

namespace framework {

void CEaseCubic::actionWithAction(CAction& pAction, EaseType pEaseType) {
    wrap(pAction);
    meEasetype = pEaseType;
    mfReverseRate = 1 / mfRate;
}

std::optional<float> CEaseCubic::easedProgress(float r) const {
    const float k = mfRate;
    switch (meEasetype) {
        case EaseType::EaseIn:
            return std::pow(r, k);
        case EaseType::EaseOut:
            return std::pow(r, mfReverseRate);
        case EaseType::EaseInOut:
            // With k = 2, r = 0.25 gives 0.125 and r = 0.75 gives 0.875; the halves meet at 0.5.
            if (r <= 0.5f) return 0.5f * std::pow(2 * r, k);
            return 1 - 0.5f * std::pow(2 - 2 * r, k);
    }
    return std::nullopt;
}

}  // namespace framework
