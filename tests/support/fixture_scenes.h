#pragma once

namespace engine {
class Engine;
}

namespace testing_support {

// Stand-ins for the game's three scenes, so that the program's frame loop, scene loads and
// scripted input can be run end to end: 0 loads 1 at once; 1 counts frames and after a while loads
// 2; 2 counts frames. Every component writes plain, deterministic log lines.
class FixtureScenes {
public:
    static void registerAll(engine::Engine& engine);
};

}  // namespace testing_support
