#pragma once
#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "framework/actions/c_action.h"
#include "framework/gui/gui_animation_frames.h"

namespace framework {

// Steps through the frames of _AnimationTextures every _DelayBWFrames seconds, for the UI image on
// its object, from start until it is destroyed. It keeps no timer: it runs a chain of actions, a
// repeat for ever of a delay and a call, on a scene object of its own named "FrameAnimation",
// which goes when this component goes.
class GUIFrameAnimation : public engine::Component {
public:
    // Sprite records of the atlas; the image shows the region of the current one.
    GUIAnimationFrames::Frames _AnimationTextures;
    float _DelayBWFrames = 0.02f;

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;
    void onDestroy() override;

private:
    void DoAnimation();
    void LoadNextFrame();
    void StopAllActions();

    engine::Ref<engine::SceneObject> tAnimationObj;
    engine::Ref<CAction> mAction;
    engine::Ref<engine::SceneObject> mAnimationObject;
    engine::Ref<engine::Image> mTexture;
    int mIndex = 0;
};

}  // namespace framework
