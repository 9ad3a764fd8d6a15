#pragma once
#include "engine/ui/image.h"
#include "framework/actions/c_action.h"
#include "framework/gui/gui_animation_frames.h"
#include "framework/gui/gui_item.h"

namespace engine {
class Input;
}

namespace framework {

// An image GUI item that steps through the frames of _AnimationTextures every _DelayBWFrames
// seconds (every frame with the default 0), through a repeat for ever of a delay and a call on its
// own object. A primary press freezes the animation; a secondary press lets it go on.
class GUIAnimationImage : public GUIItem {
public:
    // Sprite records of the atlas; the image shows the region of the current one.
    GUIAnimationFrames::Frames _AnimationTextures;
    float _DelayBWFrames = 0;

protected:
    void start() override;
    void update() override;

private:
    void DoAnimation();
    void LoadNextFrame();

    engine::ServiceRef<engine::Input> input_{*this};
    engine::Ref<engine::SceneObject> tAnimationObj;
    engine::Ref<CAction> _Action;
    engine::Ref<engine::Image> mTexture;
    int mIndex = 0;
};

}  // namespace framework
