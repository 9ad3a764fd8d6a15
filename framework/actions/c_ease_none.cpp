#include "framework/actions/c_ease_none.h"

namespace framework {

void CEaseNone::actionWithAction(CAction& pAction) { wrap(pAction); }

// The progress itself rather than the time ratio: the inner action then moves exactly as it
// would by itself.
std::optional<float> CEaseNone::easedProgress(float /*r*/) const { return mfCompletion; }

}  // namespace framework
