#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "framework/sprites/sprite_atlas_records.h"

namespace framework {

class Sprite;
class SpriteAtlasDataHandler;
class SpriteManager;
class SpriteStartUpScript;
struct UVAnimation;

// Stands for one batched sprite: creates it in its manager from an atlas frame (deferred to the
// first frame, when the scene's references are all set) and forwards scale, colour, visibility
// and animation requests to it.
class SpriteData : public engine::Component {
public:
    using animationComplete = std::function<void()>;

    std::vector<AnimationDataParams> _ArrAnimationdata;
    engine::Ref<SpriteManager> _SpriteManager;
    engine::Ref<SpriteAtlasDataHandler> _SpriteAtlasDataHandler;
    std::string _SpriteFrameName;
    std::shared_ptr<Sprite> _Sprite;
    int _ZOrder = 0;
    animationComplete animationCompleteCallBack;

    void Init();
    void setScale(engine::Vec2 pScale);
    void setColor(engine::Color pSpriteColor);
    void runAnimationWithAnimationName(const std::string& p_name);
    void removeSprite();
    void setVisible(bool p_boolVal);
    void onAnimationCompleted();

    bool initialized() const { return mbInitialized; }
    const std::string& pendingAnimation() const { return mdefaultAnimation; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;

private:
    void createAnimationWithFrameNames(const std::vector<std::string>& pFrameNames, const std::string& animationName,
                                       int loops, int fps);
    void addAnimationFrametoAnimation(const std::string& p_frameName, UVAnimation& p_animation);
    std::optional<LoadedSpriteDataParams> getSpriteDataParamWithName(const std::string& p_filename) const;

    engine::Vec2 mvSpriteOriginalSize{0, 0};
    float mfInversePTMRatio = 0.03125f;  // world units per pixel: 32 pixels make one unit
    engine::Vec2 mfScale{1, 1};
    bool mbInitialized = false;
    std::string mdefaultAnimation;
    engine::Ref<SpriteStartUpScript> tStartupScript;
};

}  // namespace framework
