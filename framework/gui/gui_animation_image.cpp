/*
 * Runs a frame animation on the component's own object and lets pointer presses pause and resume
 * it. Start must come before update, which uses the action created there.
 */
#include "framework/gui/gui_animation_image.h"

#include "engine/input/input.h"

namespace framework {

void GUIAnimationImage::start() {
    mTexture = sibling<engine::Image>();
    meGUIItemType = eGUI_ITEM_TYPE::Image;
    // Shown now because the first tick comes only after the delay and already moves on to the next
    // frame.
    GUIAnimationFrames::show(mTexture.get(), _AnimationTextures, mIndex);
    DoAnimation();
}

void GUIAnimationImage::update() {
    const engine::Input& input = *input_;
    if (input.pointerPressed(0)) _Action->pauseAction();
    if (input.pointerPressed(1)) _Action->resumeAction();
}

// The chain shares this component's object and goes with it.
void GUIAnimationImage::DoAnimation() {
    _Action = &GUIAnimationFrames::tickForEver(object(), _DelayBWFrames, [owner = engine::Ref<GUIAnimationImage>(this)] {
        if (GUIAnimationImage* animation = owner.get()) animation->LoadNextFrame();
    });
}

void GUIAnimationImage::LoadNextFrame() {
    mIndex = GUIAnimationFrames::next(mIndex, _AnimationTextures.size());
    GUIAnimationFrames::show(mTexture.get(), _AnimationTextures, mIndex);
}

}  // namespace framework
