#pragma once
#include "engine/core/core.h"
#include "engine/render/material.h"

namespace framework {

// Scrolls the texture of its object's renderer: steadily, or with the horizontal movement of a
// driving object (each forward step moves the offset halfway towards the new value).
class ParallaxBgScr : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _goPlayerObjectTransform;  // none: the own object
    float _fspeedFactor = 0;
    bool _bContiniousScroll = true;

    engine::Vec2 offset() const { return uvPosition; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;
    void update() override;

private:
    float mfdist = 0;
    engine::Vec2 uvPosition{0, 0};
    float tSpeed = 0.0005f;
    engine::MaterialRef meshMaterial;
    float previousPos = 0;
};

}  // namespace framework
