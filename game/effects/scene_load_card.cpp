#include "game/effects/scene_load_card.h"

namespace game {

engine::Ref<SceneLoadCard> SceneLoadCard::instance;

void SceneLoadCard::loadBehindCard(engine::Engine& engine, int buildIndex, int framesFirst) {
    SceneLoadCard* card = instance.get();
    if (!card || !card->_card) {
        engine.loadScene(buildIndex);
        return;
    }
    card->_card->setActive(true);
    card->startRoutine(card->coverTheLoad(buildIndex, framesFirst));
}

// The card is drawn in the frame of the press. The load's first step runs at the end of the
// frame it is asked for in, its last at the end of a later one; the scene's first frame, the one
// after its last step, is drawn behind the card as well.
engine::Routine SceneLoadCard::coverTheLoad(int buildIndex, int framesFirst) {
    for (int frame = 0; frame < framesFirst; ++frame) co_await engine::nextFrame();
    engine().loadScene(buildIndex);
    co_await engine::nextFrame();
    co_await engine::until([this] { return !engine().sceneLoading(); });
    co_await engine::nextFrame();
    _card->setActive(false);
}

}  // namespace game
