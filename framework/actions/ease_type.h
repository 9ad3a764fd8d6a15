#pragma once

namespace framework {

// Which form of an ease curve an eased action follows.
enum class EaseType : int {
    EaseIn = 0,
    EaseOut = 1,
    EaseInOut = 2,
};

// The kinds of ease, for callers that name them; the actions themselves do not read it.
enum class EaseActionType : int {
    EaseNone = 0,
    EaseNormal = 1,
    EaseCubic = 2,
    EaseExponential = 3,
    EaseElastic = 4,
};

}  // namespace framework
