/*
 * Supplies the ticking and the frame display for GUI animations but keeps no state: the caller
 * owns the index, and its tick is expected to advance it with next and pass it to show.
 */
#include "framework/gui/gui_animation_frames.h"

#include "framework/actions/c_delay_time.h"
#include "framework/actions/c_repeat.h"
#include "framework/actions/c_sequence.h"

namespace framework {

CAction& GUIAnimationFrames::tickForEver(engine::SceneObject& carrier, float interval, CCallFunc::CallBack tick) {
    auto& delay = carrier.add<CDelayTime>();
    delay._Duration = interval;
    auto& call = carrier.add<CCallFunc>();
    call.animationCompleteCallBack = std::move(tick);
    auto& frame = carrier.add<CSequence>();
    frame.actionWithActions({delay, call});
    auto& forever = carrier.add<CRepeat>();
    // Only this outermost action is run directly; the count of -1 makes it endless.
    forever.actionWithAction(frame, -1);
    forever.runAction();
    return forever;
}

int GUIAnimationFrames::next(int index, std::size_t count) {
    const int n = static_cast<int>(count);
    // Of 4 frames, 3 is followed by 0; testing n first avoids a division by zero.
    if (n > 0 && index < n) return (index + 1) % n;
    return index;
}

void GUIAnimationFrames::show(engine::Image* image, const Frames& frames, int index) {
    if (!image || index < 0 || index >= static_cast<int>(frames.size())) return;
    const Sprite* frame = frames[static_cast<std::size_t>(index)].get();
    if (!frame) return;
    const engine::Vec2 offset = frame->uvOffset();
    const engine::Vec2 size = frame->uvSize();
    image->setUvRect({offset.x, offset.y, size.x, size.y});
}

}  // namespace framework
