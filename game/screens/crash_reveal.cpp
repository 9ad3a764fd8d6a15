/*
 * One elapsed time drives the whole reveal. Enabling the screen sets it to zero at a crash, or to
 * a huge value to show at once; each frame then advances it, and apply() derives the flash, the
 * backdrop and the held-back pieces from it.
 */
#include "game/screens/crash_reveal.h"

#include <algorithm>

#include "engine/core/inspector_reference.h"
#include "game/effects/camera_shake.h"

namespace game {

void CrashReveal::onCreate() {
    // Kept because apply() overwrites the image's alpha and needs the full value to scale from.
    if (const engine::Image* backdrop = sibling<engine::Image>()) mcBackdrop = backdrop->color();
}

void CrashReveal::onEnable() {
    const engine::SceneObject* from = _ImmediateFrom.get();
    const bool atACrash = !mbShown && !(from && from->activeInHierarchy());
    mbShown = true;
    // The huge value lies far past the default timings, so a single apply() gives the finished
    // look and update() stays idle.
    mfElapsed = atACrash ? 0 : 1e9f;
    if (revealing())
        if (CameraShake* shake = _Shake.get()) shake->Shake();
    apply();
}

void CrashReveal::update() {
    if (!revealing()) return;
    mfElapsed += engine().time().deltaTime();
    apply();
}

void CrashReveal::apply() {
    const bool cardIn = mfElapsed >= _Delay;
    for (const engine::Ref<engine::SceneObject>& held : _HeldBack)
        if (engine::SceneObject* piece = held.get(); piece && piece->activeSelf() != cardIn) piece->setActive(cardIn);
    if (engine::Image* backdrop = sibling<engine::Image>()) {
        // With the defaults, 0.7 s gives (0.7 - 0.6) / 0.2 = 0.5, half the backdrop's own alpha.
        const float dim = std::clamp((mfElapsed - _Delay) / _DimDuration, 0.0f, 1.0f);
        backdrop->setColor({mcBackdrop.x, mcBackdrop.y, mcBackdrop.z, mcBackdrop.w * dim});
    }
    if (engine::Image* flash = _Flash.get()) {
        // Squared below, so the flash drops fast at first: halfway through, its alpha is 0.55 *
        // 0.25, about 0.14.
        const float left = std::max(0.0f, 1 - mfElapsed / _FlashDuration);
        flash->setColor({1, 1, 1, _FlashAlpha * left * left});
        flash->object().setActive(left > 0);
    }
}

void CrashReveal::describe(engine::Inspector& inspector) const {
    inspector.field("delay", _Delay);
    inspector.field("dim duration", _DimDuration);
    inspector.field("flash duration", _FlashDuration);
    inspector.field("flash alpha", _FlashAlpha);
    inspector.field("held back", static_cast<int>(_HeldBack.size()));
    inspector.field("revealing", revealing());
    engine::describeReference(inspector, "flash", _Flash);
    engine::describeReference(inspector, "shake", _Shake);
    engine::describeReference(inspector, "immediate from", _ImmediateFrom);
}

}  // namespace game
