#pragma once
#include "engine/core/core.h"

namespace game {

// Building the play scene takes a few frames' worth of time in one frame. Rather than freeze on
// the menu the player just pressed, the card (a full-screen "LOADING" screen) is shown first and
// the load is asked for a frame later, so the card is on the screen while the scene is built.
class SceneLoadCard : public engine::Component {
public:
    static engine::Ref<SceneLoadCard> instance;

    engine::Ref<engine::SceneObject> _card;

    // Loads the scene behind the card of the current scene, or at once where there is none.
    static void loadBehindCard(engine::Engine& engine, int buildIndex);

protected:
    void onCreate() override { instance = this; }

private:
    engine::Routine showThenLoad(int buildIndex);
};

}  // namespace game
