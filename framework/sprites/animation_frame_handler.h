#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/material.h"
#include "framework/sprites/sprite_atlas_records.h"

namespace framework {

class AnimationStartUpScr;
class FrameAnimation;
class SpriteAtlasDataHandler;
class SpriteManager;

// Makes one scene object with its own renderer show a single frame of the sprite manager's atlas,
// chosen through the texture offset and scale of its material, and plays named frame animations
// on it, one at a time. Its set-up waits for the object's first frame (AnimationStartUpScr); until
// then a requested animation is only remembered, and "Run" is the one remembered at start.
class AnimationFrameHandler : public engine::Component {
public:
    using animationComplete = std::function<void()>;

    // Resized with the frames of an animation; the handler's own object when none is given.
    engine::Ref<engine::SceneObject> _anchor;
    std::vector<AnimationDataParams> _ArrAnimationdata;
    engine::Ref<SpriteManager> _SpriteManager;
    engine::Ref<SpriteAtlasDataHandler> _SpriteAtlasDataHandler;
    // Shown once the handler is set up.
    std::string _SpriteFrameName;
    engine::Vec2 _scale{0.5f, 0.5f};
    // Told when a frame animation this handler started completes.
    animationComplete animationCompleteCallBack;

    // One-time set-up; does nothing without the manager and the atlas.
    void Init();
    // Changes nothing for a name the atlas has no record of.
    void setFrameWithName(const std::string& frameName);
    void setVisible(bool p_boolVal);
    // One UV rectangle (u, v, su, sv) per frame of the named animation, in playing order; empty for
    // an animation this handler does not hold.
    std::vector<engine::Vec4> getUVCoordForAnimationName(const std::string& animationName) const;
    // Ends the animation that runs and starts the named one, or remembers it until Init.
    void runAnimationNamed(const std::string& animationName);

    // The material of the object's renderer, whose texture offset and scale select the frame.
    engine::Material& frameMaterial() const;

    bool initialized() const { return mbInitialized; }
    const std::string& pendingAnimation() const { return mdefaultAnimation; }

protected:
    void start() override;

private:
    std::optional<LoadedSpriteDataParams> getSpriteDataParamWithName(const std::string& p_filename) const;
    const AnimationDataParams* getAnimationDataForAnimationName(const std::string& animationName) const;
    // The zero rectangle for a frame the atlas has no record of.
    engine::Vec4 getUVCoordForFrame(const std::string& frameName) const;
    std::optional<engine::Vec4> uvRectOf(const std::string& frameName) const;
    void AnimationCompleted(FrameAnimation& animation);

    bool mbInitialized = false;
    engine::Ref<AnimationStartUpScr> tStartupScript;
    engine::Ref<FrameAnimation> mCurFrameAnimation;
    std::string mdefaultAnimation;
};

}  // namespace framework
