#pragma once
#include "engine/core/core.h"

namespace game {

// The full-screen "LOADING" card that covers a change of scene. It is kept across loads, so that
// it stays up over the whole change: shown in the frame of the press, over every frame in which
// the next scene is built a step at a time, and over that scene's first frame, in which its meshes,
// textures and shaders are first drawn. It goes in the frame after that, with the new scene ready.
class SceneLoadCard : public engine::Component {
public:
    static engine::Ref<SceneLoadCard> instance;

    engine::Ref<engine::SceneObject> _card;

    // Loads the scene behind the card, or without a card where there is none. With `framesFirst`
    // the current scene goes on behind the card for that many frames before the load begins.
    static void loadBehindCard(engine::Engine& engine, int buildIndex, int framesFirst = 0);
    bool covering() const { return _card && _card->activeSelf(); }

protected:
    void onCreate() override { instance = this; }

private:
    engine::Routine coverTheLoad(int buildIndex, int framesFirst);
};

}  // namespace game
