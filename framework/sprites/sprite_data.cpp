/*
 * Builds one sprite from an atlas frame and passes later requests on to it. start attaches a
 * helper component whose first update calls Init, which looks up the frame, adds the sprite to the
 * manager and gives it its animations. Until then a scale and an animation name are kept for Init
 * to use.
 */
#include "framework/sprites/sprite_data.h"

#include "engine/core/inspector_reference.h"
#include "framework/sprites/sprite.h"
#include "framework/sprites/sprite_atlas_data_handler.h"
#include "framework/sprites/sprite_manager.h"
#include "framework/sprites/sprite_start_up_script.h"

namespace framework {

void SpriteData::start() { tStartupScript = &object().add<SpriteStartUpScript>(); }

void SpriteData::Init() {
    // Does nothing until both references are set, and a call after the set-up changes nothing.
    if (mbInitialized || !_SpriteManager || !_SpriteAtlasDataHandler) return;
    if (SpriteStartUpScript* startUp = tStartupScript.get()) startUp->destroy();
    tStartupScript.reset();
    // Set before the frame lookup, so an unknown frame name leaves the object initialised without
    // a sprite; the methods below check for that.
    mbInitialized = true;

    const auto frame = getSpriteDataParamWithName(_SpriteFrameName);
    if (!frame) return;
    // A found frame makes the sprite: sized from its pixels, showing its region, with the
    // animations of this object and the one asked for before initialisation.
    mvSpriteOriginalSize = {static_cast<float>(frame->_iWidth), static_cast<float>(frame->_iHeight)};
    // With 32 pixels to a unit, a 64 by 32 frame at scale 1 gives a quad of 2 by 1 units.
    _Sprite = _SpriteManager->AddSprite(&object(), mvSpriteOriginalSize * mfInversePTMRatio * mfScale);
    _Sprite->setUV(_SpriteManager->PixelCoordToUVCoord(frame->_iLeftPixel, frame->_iBottomPixel),
                   _SpriteManager->PixelSpaceToUVSpace(frame->_iWidth, frame->_iHeight));
    _Sprite->animationCompleted = [this] { onAnimationCompleted(); };
    for (const AnimationDataParams& animation : _ArrAnimationdata)
        createAnimationWithFrameNames(animation._frameNames, animation._name, animation._loopCycles, animation._fps);
    // Comes after the loop because playAnimation searches only the animations already added.
    if (!mdefaultAnimation.empty()) _Sprite->playAnimation(mdefaultAnimation);
}

// Starts from the original pixel size each time, so calls do not multiply: scale 2 and then 3
// gives three times the size.
void SpriteData::setScale(engine::Vec2 pScale) {
    mfScale = pScale;
    if (_Sprite)
        _Sprite->setSize({pScale.x * mvSpriteOriginalSize.x * mfInversePTMRatio,
                          pScale.y * mvSpriteOriginalSize.y * mfInversePTMRatio});
}

void SpriteData::setColor(engine::Color pSpriteColor) {
    if (_Sprite) _Sprite->setColor(pSpriteColor);
}

void SpriteData::runAnimationWithAnimationName(const std::string& p_name) {
    // Before Init a single name is kept, so the last request wins.
    if (!mbInitialized) {
        mdefaultAnimation = p_name;
        return;
    }
    if (_Sprite) _Sprite->playAnimation(p_name);
}

void SpriteData::removeSprite() {
    if (!_Sprite) return;
    // The manager shares ownership and would go on drawing the sprite if only this object let go
    // of it.
    if (SpriteManager* manager = _SpriteManager.get()) manager->RemoveSprite(_Sprite);
    _Sprite.reset();
}

void SpriteData::setVisible(bool p_boolVal) {
    if (_Sprite) _Sprite->setHidden(!p_boolVal);
}

void SpriteData::onAnimationCompleted() {
    if (animationCompleteCallBack) animationCompleteCallBack();
}

void SpriteData::createAnimationWithFrameNames(const std::vector<std::string>& pFrameNames,
                                               const std::string& animationName, int loops, int fps) {
    UVAnimation animation;
    animation.stepDirection = 1;
    for (const std::string& name : pFrameNames) addAnimationFrametoAnimation(name, animation);
    animation.name = animationName;
    animation.loopCycles = loops;
    animation.frameRate = static_cast<float>(fps);
    _Sprite->addAnimation(std::move(animation));
}

// Only the corner is kept, since playback reuses the region size set in Init. A name missing from
// the atlas is left out, which shortens the animation.
void SpriteData::addAnimationFrametoAnimation(const std::string& p_frameName, UVAnimation& p_animation) {
    if (const auto frame = getSpriteDataParamWithName(p_frameName))
        p_animation.frames.push_back(_SpriteManager->PixelCoordToUVCoord(frame->_iLeftPixel, frame->_iBottomPixel));
}

std::optional<LoadedSpriteDataParams> SpriteData::getSpriteDataParamWithName(const std::string& p_filename) const {
    return _SpriteAtlasDataHandler->getLoadedSpriteData(p_filename);
}

void SpriteData::describe(engine::Inspector& inspector) const {
    inspector.field("sprite frame name", _SpriteFrameName);
    inspector.field("z order", _ZOrder);
    inspector.field("animations", static_cast<int>(_ArrAnimationdata.size()));
    inspector.field("default animation", mdefaultAnimation);
    inspector.field("initialized", mbInitialized);
    engine::describeReference(inspector, "sprite manager", _SpriteManager);
    engine::describeReference(inspector, "sprite atlas", _SpriteAtlasDataHandler);
}

}  // namespace framework
