#include <cstdio>
#include "engine/core/core.h"

int main() {
    engine::Engine engine;
    engine.registerScene(0, "Boot", [](engine::World& world) { world.create("Boot"); });
    engine.loadSceneNow(0);
    engine.run(10);
    engine.shutdown();
    return 0;
}
