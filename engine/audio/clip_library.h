#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Audio clips by asset name, for code that plays sounds it was not handed (a name in a list, a
// name from a scene). Answers none for a missing name or a file that is not sound.
class ClipLibrary {
public:
    virtual ~ClipLibrary() = default;
    virtual AudioClipRef clipNamed(std::string_view name) = 0;
    // Starts reading clips that will be asked for later, away from the frames; asked for before
    // the reading is done, a clip waits for it. A library whose clips are at hand has nothing to do.
    virtual void readAhead(const std::vector<std::string>& /*names*/) {}
};

}  // namespace engine
