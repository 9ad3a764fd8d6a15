#include "game/effects/scene_load_card.h"

namespace game {

engine::Ref<SceneLoadCard> SceneLoadCard::instance;

void SceneLoadCard::loadBehindCard(engine::Engine& engine, int buildIndex) {
    SceneLoadCard* card = instance.get();
    if (!card || !card->_card) {
        engine.loadScene(buildIndex);
        return;
    }
    card->_card->setActive(true);
    card->startRoutine(card->showThenLoad(buildIndex));
}

// The card is drawn and shown at the end of this frame; the next frame draws it again and builds
// the scene at its end.
engine::Routine SceneLoadCard::showThenLoad(int buildIndex) {
    co_await engine::nextFrame();
    engine().loadScene(buildIndex);
}

}  // namespace game
