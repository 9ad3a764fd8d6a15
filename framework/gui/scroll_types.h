#pragma once
#include "engine/core/core.h"

namespace framework {

// How a page view or scroll view follows the pointer.
enum class eScrollType { ScorllNone = 0, ScorllVertical = 1, ScorllHorizontal = 2, ScorllAll = 3 };

enum class eScrollState { Scorll_Selected = 0, Scorll_Moved = 1, Scorll_Thrown = 2, Scorll_HitBound = 3, Scorll_Settled = 4 };

// The state's word, for the inspector.
inline const char* scrollStateName(eScrollState state) {
    switch (state) {
        case eScrollState::Scorll_Selected: return "selected";
        case eScrollState::Scorll_Moved: return "moved";
        case eScrollState::Scorll_Thrown: return "thrown";
        case eScrollState::Scorll_HitBound: return "hit bound";
        case eScrollState::Scorll_Settled: return "settled";
    }
    return "unknown";
}

// The point as a view of the type follows it: a vertical view drops x, a horizontal one drops y,
// the other types keep both.
inline engine::Vec3 alongScrollAxis(engine::Vec3 point, eScrollType type) {
    if (type == eScrollType::ScorllVertical) point.x = 0;
    if (type == eScrollType::ScorllHorizontal) point.y = 0;
    return point;
}

// A mask object that a page or scroll view creates at set-up.
struct Maskdata {
    engine::Template _MaskTemplate;
    engine::Vec3 _MaskScale{1, 1, 1};
    engine::Vec3 _MaskRelativePosition{0, 0, 0};
};

}  // namespace framework
