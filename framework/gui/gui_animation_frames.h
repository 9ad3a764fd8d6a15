#pragma once
#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "framework/actions/c_call_func.h"
#include "framework/sprites/sprite.h"

namespace framework {

// What the GUI frame animations share: their frames, sprite records of the atlas shown in turn by
// a UI image whose texture is that atlas, and the chain of actions that ticks them on.
class GUIAnimationFrames {
public:
    using Frames = std::vector<std::shared_ptr<Sprite>>;

    // Adds to `carrier` a repeat for ever of a sequence of a delay of `interval` seconds and a call
    // of `tick`, runs it and answers the repeat, the action to pause and resume it by. The repeat
    // restarts the sequence in the frame the delay completes, so the ticks come exactly as often
    // as the delay lasts.
    static CAction& tickForEver(engine::SceneObject& carrier, float interval, CCallFunc::CallBack tick);

    // The index after `index` among `count` frames, wrapping; unchanged without frames or for an
    // index out of range.
    static int next(int index, std::size_t count);
    // Shows the atlas region of frame `index` in `image`; nothing without an image or that frame.
    static void show(engine::Image* image, const Frames& frames, int index);
};

}  // namespace framework
