/*
 * Turns frame names into texture offsets and scales on a renderer's own material, and starts a
 * FrameAnimation component for each named animation. start only prepares: it remembers an
 * animation and adds the helper whose first update calls Init. Init gives the renderer its
 * material, shows the first frame and then plays the remembered animation. From then on
 * runAnimationNamed replaces the current animation at once, and its completion is passed on to
 * this handler's callback.
 */
#include "framework/sprites/animation_frame_handler.h"

#include "engine/render/mesh_renderer.h"
#include "framework/sprites/animation_start_up_scr.h"
#include "framework/sprites/frame_animation.h"
#include "framework/sprites/sprite_atlas_data_handler.h"
#include "framework/sprites/sprite_manager.h"

namespace framework {

void AnimationFrameHandler::start() {
    if (!_anchor) _anchor = &object();
    // Until Init has succeeded this just stores the name, and a later request replaces it, as one
    // name is kept.
    runAnimationNamed("Run");
    tStartupScript = &object().add<AnimationStartUpScr>();
}

// The renderer gets a copy of the manager's material rather than the material itself: the frame
// is chosen by the material's texture offset and scale, and on the shared material that choice
// would move every other picture drawn with it, batched sprites included.
void AnimationFrameHandler::Init() {
    if (mbInitialized || !_SpriteManager || !_SpriteAtlasDataHandler) return;
    // Init may also be called directly, before the helper's first update, so the helper is removed
    // here in either case.
    if (AnimationStartUpScr* startUp = tStartupScript.get()) startUp->destroy();
    tStartupScript.reset();
    const engine::MaterialRef& atlas = _SpriteManager->material();
    // Throwing here leaves mbInitialized false with the helper already removed, so another attempt
    // needs a direct call to Init.
    if (!atlas) throw engine::MissingReference("the sprite manager of " + object().path() + " has no material");
    requireSibling<engine::MeshRenderer>().setMaterial(std::make_shared<engine::Material>(*atlas));
    // This has to follow setMaterial, or the offset and scale would be written to the material
    // being replaced.
    setFrameWithName(_SpriteFrameName);
    // The flag must be up before runAnimationNamed below, which would otherwise store the name
    // again instead of playing it.
    mbInitialized = true;
    if (mdefaultAnimation.empty()) return;
    runAnimationNamed(mdefaultAnimation);
    // Cleared after the call because the name is passed by reference; clearing it first would look
    // up an empty name.
    mdefaultAnimation.clear();
}

void AnimationFrameHandler::setFrameWithName(const std::string& frameName) {
    const std::optional<engine::Vec4> frame = uvRectOf(frameName);
    if (!frame) return;
    engine::Material& shown = frameMaterial();
    shown.setMainTextureOffset({frame->x, frame->y});
    shown.setMainTextureScale({frame->z, frame->w});
}

void AnimationFrameHandler::setVisible(bool p_boolVal) { requireSibling<engine::MeshRenderer>().setEnabled(p_boolVal); }

std::vector<engine::Vec4> AnimationFrameHandler::getUVCoordForAnimationName(const std::string& animationName) const {
    std::vector<engine::Vec4> frames;
    const AnimationDataParams* animation = getAnimationDataForAnimationName(animationName);
    if (!animation) return frames;
    frames.reserve(animation->_frameNames.size());
    // A frame without a record still adds an entry, so the number of frames, and with it the time
    // given to each, stays as listed.
    for (const std::string& frameName : animation->_frameNames) frames.push_back(getUVCoordForFrame(frameName));
    return frames;
}

void AnimationFrameHandler::runAnimationNamed(const std::string& animationName) {
    if (!mbInitialized) {
        mdefaultAnimation = animationName;
        return;
    }
    // The old animation ends before the new name is looked up, so an unknown name leaves the
    // object still, on the frame last shown.
    if (FrameAnimation* previous = mCurFrameAnimation.get()) {
        previous->stopAction();
        previous->destroy();
    }
    const AnimationDataParams* animation = getAnimationDataForAnimationName(animationName);
    if (!animation) return;
    auto& frameAnimation = object().add<FrameAnimation>();
    frameAnimation.animationName = animation->_name;
    // This is the length of a whole cycle, which runAction divides among the frames: an _fps of 30
    // gives 0.5, or 0.1 for each of 5 frames. A larger _fps therefore plays more slowly.
    frameAnimation._Duration = static_cast<float>(animation->_fps) / 60.0f;
    // Counts the cycles after the first: 2 plays three in all, and a negative value repeats
    // without end.
    frameAnimation._repeatCount = animation->_loopCycles;
    // The handler is held through a Ref and tested, so a completion that arrives after it has gone
    // does nothing.
    frameAnimation.animationCompleteCallBack = [handler = engine::Ref<AnimationFrameHandler>(this)](FrameAnimation& done) {
        if (AnimationFrameHandler* owner = handler.get()) owner->AnimationCompleted(done);
    };
    // Name and duration must be set by now, since runAction reads both to gather the frames and
    // their timing.
    frameAnimation.runAction();
    mCurFrameAnimation = &frameAnimation;
}

std::optional<LoadedSpriteDataParams> AnimationFrameHandler::getSpriteDataParamWithName(const std::string& p_filename) const {
    return _SpriteAtlasDataHandler->getLoadedSpriteData(p_filename);
}

const AnimationDataParams* AnimationFrameHandler::getAnimationDataForAnimationName(const std::string& animationName) const {
    // The first equal name wins; the returned pointer refers into the vector and holds only until
    // that is changed.
    for (const AnimationDataParams& animation : _ArrAnimationdata)
        if (animation._name == animationName) return &animation;
    return nullptr;
}

engine::Vec4 AnimationFrameHandler::getUVCoordForFrame(const std::string& frameName) const {
    return uvRectOf(frameName).value_or(engine::Vec4(0));
}

// Pixel rectangle to texture offset and scale: the bottom edge counts rows from the atlas' top, UV
// v grows upwards from its bottom.
std::optional<engine::Vec4> AnimationFrameHandler::uvRectOf(const std::string& frameName) const {
    const std::optional<LoadedSpriteDataParams> record = getSpriteDataParamWithName(frameName);
    if (!record) return std::nullopt;
    const engine::Vec2 offset = _SpriteManager->PixelCoordToUVCoord(record->_iLeftPixel, record->_iBottomPixel);
    const engine::Vec2 size = _SpriteManager->PixelSpaceToUVSpace(record->_iWidth, record->_iHeight);
    // Offset goes in x and y, scale in z and w, the layout that setFrameWithName and
    // FrameAnimation read.
    return engine::Vec4(offset, size);
}

void AnimationFrameHandler::AnimationCompleted(FrameAnimation& /*animation*/) {
    if (animationCompleteCallBack) animationCompleteCallBack();
}

engine::Material& AnimationFrameHandler::frameMaterial() const {
    const engine::MaterialRef& material = requireSibling<engine::MeshRenderer>().material();
    if (!material) throw engine::MissingReference("the renderer of " + object().path() + " has no material");
    return *material;
}

}  // namespace framework
