/*
 * Animates a sibling image through an action chain on a separate scene object. Start shows the
 * current frame and builds the chain, whose ticks come back to advance the index and show the next
 * frame. Stopping means destroying that separate object.
 */
#include "framework/gui/gui_frame_animation.h"

#include "engine/core/inspector_reference.h"

namespace framework {

void GUIFrameAnimation::start() {
    mTexture = sibling<engine::Image>();
    GUIAnimationFrames::show(mTexture.get(), _AnimationTextures, mIndex);
    DoAnimation();
}

// The carrier is created in the world, apart from this component's object, so it has to be
// destroyed explicitly.
void GUIFrameAnimation::onDestroy() { StopAllActions(); }

// The chain lives on a fresh object, so starting it again is a matter of destroying the old one.
void GUIFrameAnimation::DoAnimation() {
    StopAllActions();
    engine::SceneObject& carrier = world().create("FrameAnimation");
    mAnimationObject = &carrier;
    // The tick holds a checked reference instead of a bare pointer, since the chain sits on
    // another object.
    mAction = &GUIAnimationFrames::tickForEver(carrier, _DelayBWFrames, [owner = engine::Ref<GUIFrameAnimation>(this)] {
        if (GUIFrameAnimation* animation = owner.get()) animation->LoadNextFrame();
    });
}

void GUIFrameAnimation::LoadNextFrame() {
    mIndex = GUIAnimationFrames::next(mIndex, _AnimationTextures.size());
    GUIAnimationFrames::show(mTexture.get(), _AnimationTextures, mIndex);
}

void GUIFrameAnimation::StopAllActions() {
    if (engine::SceneObject* carrier = mAnimationObject.get()) carrier->destroy();
    mAnimationObject.reset();
}

void GUIFrameAnimation::describe(engine::Inspector& inspector) const {
    inspector.field("frames", static_cast<int>(_AnimationTextures.size()));
    inspector.field("current frame", mIndex);
    inspector.field("delay between frames", _DelayBWFrames);
    engine::describeReference(inspector, "image", mTexture);
    engine::describeReference(inspector, "action", mAction);
}

}  // namespace framework
