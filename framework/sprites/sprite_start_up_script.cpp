/*
 * Runs the sibling sprite data's Init on the first update, once.
 */
#include "framework/sprites/sprite_start_up_script.h"

#include "framework/sprites/sprite_data.h"

namespace framework {

void SpriteStartUpScript::update() {
    if (mbInitialized) return;
    // Set first, since Init can destroy this component.
    mbInitialized = true;
    if (SpriteData* data = sibling<SpriteData>()) data->Init();
}

}  // namespace framework
